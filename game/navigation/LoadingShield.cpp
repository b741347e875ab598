/*
 * Lays a spinning icon over the cover that SceneShield fades. Awake prepares a paused endless
 * turn, Show restarts it and fades the icon in, and Hide fades the icon out before pausing the
 * turn.
 */
#include "game/navigation/LoadingShield.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/widgets/ScreenWidgets.h"

namespace Orvo {
namespace {

constexpr float ICON_SIZE = 160.0f;

}  // namespace

void LoadingShield::VisitFields(Engine::FieldVisitor& v) {
    SceneShield::VisitFields(v);
    v.Field("icon", icon);
}

void LoadingShield::Awake() {
    // An icon already set through the visited field is kept.
    if (!icon) {
        icon = ScreenWidgets::Icon(GetGameObject(), "icon", "Sprites/spinner", {0.5f, 0.5f}, {0, 0},
                                   {ICON_SIZE, ICON_SIZE});
    }
    SceneShield::Awake();
    icon->color.a = 0;
    icon->raycastTarget = false;
    rotateTween = Engine::TransformTweens::LocalRotate(icon->GetTransform(), {0, 0, 360}, TURN_TIME,
                                                       Engine::RotateMode::LocalAxisAdd)
                      .SetEase(Engine::Ease::Linear)
                      .SetLoops(-1);
    rotateTween.Pause();
}

void LoadingShield::Show(bool loadingAnimationEnabled, float opacity,
                         std::function<void()> onComplete) {
    SceneShield::Show(opacity, std::move(onComplete));
    icon->GetGameObject()->SetActive(loadingAnimationEnabled);
    if (loadingAnimationEnabled) {
        rotateTween.Restart();
        // A fade still running from Hide would otherwise go on writing the same alpha and pause
        // the spin at its end.
        StopIconTween();
        iconTween = FadeIcon(1.0f);
    }
}

void LoadingShield::Hide() {
    SceneShield::Hide();
    StopIconTween();
    Engine::Tween spin = rotateTween;
    iconTween = FadeIcon(0.0f).OnComplete([spin]() mutable { spin.Pause(); });
}

void LoadingShield::StopIconTween() {
    iconTween.Kill();
}

Engine::Tween LoadingShield::FadeIcon(float opacity) {
    // The callbacks test the reference because the image may be gone before the fade ends. Reading
    // the current alpha lets a fade reversed at 0.4 continue from 0.4.
    Engine::Ref<Engine::Image> image = icon;
    return Engine::Tweens::To([image] { return image ? image->color.a : 0.0f; },
                              [image](float a) {
                                  if (image) {
                                      image->color.a = a;
                                  }
                              },
                              opacity, FADE_TIME)
        .SetTarget(this);
}

}  // namespace Orvo
