#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/navigation/SceneShield.h"

namespace Orvo {

/// The loading overlay: a shield with a spinning icon that covers the screen while a screen
/// change or a video is under way.
class LoadingShield : public SceneShield {
public:
    /// Seconds of one full turn of the icon.
    static constexpr float TURN_TIME = 1.0f;

    Engine::Ref<Engine::Image> icon;
    Engine::Tween rotateTween;
    Engine::Tween iconTween;

    LoadingShield() = default;

    void VisitFields(Engine::FieldVisitor& v) override;
    void Awake() override;

    /// Fades the cover to `opacity` (then runs `onComplete`); spins the icon when asked.
    void Show(bool loadingAnimationEnabled, float opacity, std::function<void()> onComplete);
    /// Fades the cover and the icon out; the spin pauses when the icon is gone.
    void Hide();
    void StopIconTween();

private:
    Engine::Tween FadeIcon(float opacity);
};

}  // namespace Orvo
