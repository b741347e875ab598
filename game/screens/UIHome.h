#pragma once

#include <any>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/navigation/SceneBase.h"

namespace Orvo {

/// The home screen over the gameplay scene: the level number, the shop, academy, settings
/// and rating buttons; a tap anywhere else starts the level.
class UIHome : public Scene {
public:
    static constexpr float FADE_IN_TIME = 0.5f;
    static constexpr float FADE_OUT_TIME = 0.3f;

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Text> levelText;
    Engine::Ref<Engine::GameObject> settingsGO;
    Engine::Ref<Engine::Button> shopButton;
    Engine::Ref<Engine::GameObject> notification;
    /// The shop button's attention animation; enabled while the shop has something to buy.
    Engine::Ref<Engine::Component> shopButtonAnim;
    /// Shown while a free gift is due.
    Engine::Ref<Engine::GameObject> giftButton;
    bool active = true;

    void VisitFields(Engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Rate();
    void Shop();
    void Academy();
    void Settings();
    /// Takes the free gift: the gift scene replaces the level until it is done.
    void Gift();

    void OnBackButtonPressed() override;
    void AnimateIn() override;
    void AnimateOut() override;

private:
    /// The level ribbon, the rating request and the gift button of the profile's level.
    void ShowLevel(const std::any& = {});
    /// Fades the live level's box-progress panel out.
    static void HideBoxProgress();
    void OfferRating();
    void ShowShopButton();
    Engine::Tween Fade(float alpha, float duration);
};

}  // namespace Orvo
