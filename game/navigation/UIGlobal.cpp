/*
 * Slides a coin counter in and out for whichever screen asks, and keeps its number in step with
 * the profile. ShowCoinInfo and HideCoinInfo only write a wish into the shared Overlay record, the
 * first such call also queueing the overlay scene. Update of the live overlay compares that wish
 * with coinInfoVisible and starts a slide when they differ, so a screen may ask before the overlay
 * has loaded.
 */
#include "game/navigation/UIGlobal.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/data/Localization.h"
#include "game/data/Profile.h"
#include "game/frame/EventManager.h"
#include "game/frame/Utils.h"
#include "game/navigation/SceneManager.h"

namespace Orvo {

void UIGlobal::VisitFields(Engine::FieldVisitor& v) {
    Scene::VisitFields(v);
    v.Field("coinText", coinText);
    v.Field("coinTextShadow", coinTextShadow);
    v.Field("coinTransform", coinTransform);
    v.Field("coinAnimTarget", coinAnimTarget);
}

UIGlobal::Overlay& UIGlobal::Shared() {
    static Engine::Global<Overlay> overlay;
    return *overlay;
}

void UIGlobal::CheckInit() {
    if (Shared().initialized) {
        return;
    }
    // Set before the request, because OpenScene only queues: a second call made before the scene
    // has loaded would otherwise queue it again.
    Shared().initialized = true;
    SceneManager::Instance()->OpenScene(SceneID::GlobalUI, {}, SceneOpenType::Additive);
}

void UIGlobal::ShowCoinInfo() {
    CheckInit();
    Shared().showCoinInfo = true;
}

void UIGlobal::HideCoinInfo() {
    CheckInit();
    Shared().showCoinInfo = false;
}

void UIGlobal::ShowCoinAmount(int n) {
    // Without a live overlay the number is dropped. It is for display only: the next Refresh
    // replaces it with the profile's amount.
    UIGlobal* overlay = Shared().instance.Get();
    if (!overlay) {
        return;
    }
    overlay->SetCoinText(n);
    Utils::Instance()->VibrateFlash();
}

glm::vec3 UIGlobal::CoinAnimationTarget() {
    UIGlobal* overlay = Shared().instance.Get();
    if (!overlay || !overlay->coinAnimTarget) {
        Engine::Log::Error("SCREENS: coin animation target asked for without an overlay");
        return glm::vec3(0.0f);
    }
    const glm::vec3 origin = overlay->coinAnimTarget->GetTransform()->GetPosition();
    // All three axes are divided by the x scale, so the result fits a uniformly scaled overlay: a
    // world origin of (2, 4, 0) at scale 0.01 becomes (200, 400, 0).
    return origin / overlay->GetTransform()->GetLossyScale().x;
}

void UIGlobal::Awake() {
    // Also covers an overlay that came up without CheckInit, which must not be opened a second
    // time.
    Shared().initialized = true;
    Shared().instance = this;
    // Under a scene manager the panel starts hidden, matching coinInfoVisible being false;
    // otherwise it stays where its scene put it.
    if (SceneManager::Initialized() && coinTransform) {
        coinTransform->anchoredPosition = HIDDEN_POSITION;
    }
}

void UIGlobal::OnEnable() {
    EventManager* bus = EventManager::Instance();
    // The language counts too, because the number is formatted through Localization. OnDisable has
    // to undo the same three subscriptions, and the closing Refresh catches up on changes that
    // happened while disabled.
    bus->Subscribe(EventType::CoinAmountChanged, this, &UIGlobal::OnCoinsChanged);
    bus->Subscribe(EventType::ProfileReloaded, this, &UIGlobal::OnCoinsChanged);
    bus->Subscribe(EventType::OnChangeLanguage, this, &UIGlobal::OnCoinsChanged);
    Refresh();
}

void UIGlobal::OnDisable() {
    // Only leaves a bus that exists; Instance would warn once the quit has shut it down.
    if (EventManager* bus = EventManager::Existing()) {
        bus->Unsubscribe(EventType::CoinAmountChanged, this, &UIGlobal::OnCoinsChanged);
        bus->Unsubscribe(EventType::ProfileReloaded, this, &UIGlobal::OnCoinsChanged);
        bus->Unsubscribe(EventType::OnChangeLanguage, this, &UIGlobal::OnCoinsChanged);
    }
}

void UIGlobal::OnCoinsChanged(const std::any&) {
    Refresh();
}

void UIGlobal::Refresh() {
    SetCoinText(Profile::Instance()->CoinAmount());
}

void UIGlobal::SetCoinText(int n) {
    // The counter changes rarely; the string is made only then.
    const std::string text = Localization::Instance()->FormatNumber(n);
    if (coinText) {
        coinText->SetText(text);
    }
    if (coinTextShadow) {
        coinTextShadow->SetText(text);
    }
}

void UIGlobal::Update() {
    const bool wished = Shared().showCoinInfo;
    // A wish that changes during a slide waits for its end. If a hide arrives 0.1 s into a slide
    // in, the panel still finishes that slide and then moves out; if the wish flips back before
    // the end, nothing more happens.
    if (animatingCoinInfo || coinInfoVisible == wished) {
        return;
    }
    Slide(wished);
}

void UIGlobal::Slide(bool in) {
    // Records the direction at the start of the slide, not on arrival; animatingCoinInfo tells
    // whether the panel is still on its way.
    coinInfoVisible = in;
    animatingCoinInfo = true;
    // The callbacks run on later frames, when the overlay or its panel may be gone, so they hold
    // refs and test them on each call.
    Engine::Ref<UIGlobal> self(this);
    Engine::Ref<Engine::RectTransform> panel = coinTransform;
    Engine::Tweens::To([panel] { return panel ? panel->anchoredPosition : glm::vec2(0.0f); },
                       [panel](glm::vec2 p) {
                           if (panel) {
                               panel->anchoredPosition = p;
                           }
                       },
                       in ? SHOWN_POSITION : HIDDEN_POSITION, SLIDE_TIME)
        .SetTarget(this)
        .OnComplete([self] {
            if (self) {
                self->animatingCoinInfo = false;
            }
        });
}

// Nothing moves here; the overlay only reports back after the delay. The scene manager keeps its
// request open until that report, and later requests wait behind it.
void UIGlobal::AnimateIn() {
    Engine::Ref<UIGlobal> self(this);
    Engine::Tweens::DelayedCall(
        SCENE_ANIMATION_TIME,
        [self] {
            if (self) {
                SceneManager::Instance()->OnSceneAnimatedIn(self.Get());
            }
        },
        false)
        .SetTarget(this);
}

// The same wait for closing: the report lets the manager continue the request in progress.
void UIGlobal::AnimateOut() {
    Engine::Ref<UIGlobal> self(this);
    Engine::Tweens::DelayedCall(
        SCENE_ANIMATION_TIME,
        [self] {
            if (self) {
                SceneManager::Instance()->OnSceneAnimatedOut(self.Get());
            }
        },
        false)
        .SetTarget(this);
}

}  // namespace Orvo
