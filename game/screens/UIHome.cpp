/*
 * Runs the home screen that lies over the loaded level. Enabling it fills in the level, gift and
 * shop state from the profile, the statistics and the shop, and a LevelLoaded event refreshes the
 * level part while it stays enabled. Update waits for a tap outside the UI and then starts the
 * level; the buttons lead to popups or replace the screen with another scene. The `active` flag
 * guards the start, so it happens once per enabling. The fades report their end to the scene
 * manager.
 */
#include "game/screens/UIHome.h"

#include <string>

#include "engine/tween/Tweens.h"
#include "game/data/Config.h"
#include "game/data/Profile.h"
#include "game/data/Statistics.h"
#include "game/frame/EventManager.h"
#include "game/frame/Utils.h"
#include "game/gameplay/Gameplay.h"
#include "game/navigation/SceneManager.h"
#include "game/navigation/UIGlobal.h"
#include "game/services/Analytics.h"
#include "game/tools/ShopManager.h"
#include "game/widgets/ScreenWidgets.h"

namespace Orvo {

// `active` is not visited: it is run-time state that OnEnable sets afresh.
void UIHome::VisitFields(Engine::FieldVisitor& v) {
    Scene::VisitFields(v);
    v.Field("canvasGroup", canvasGroup);
    v.Field("levelText", levelText);
    v.Field("settingsGO", settingsGO);
    v.Field("shopButton", shopButton);
    v.Field("notification", notification);
    v.Field("shopButtonAnim", shopButtonAnim);
    v.Field("giftButton", giftButton);
}

void UIHome::OnEnable() {
    active = true;
    EventManager::Instance()->Subscribe(EventType::LevelLoaded, this, &UIHome::ShowLevel);
    // The subscription covers later loads alone, so the level that is already there has to be
    // shown by a direct call.
    ShowLevel();
    if (settingsGO) {
        settingsGO->SetActive(true);
    }
    ShowShopButton();
}

void UIHome::OnDisable() {
    // Existing can return null, and then there is nothing left to unsubscribe from.
    if (EventManager* bus = EventManager::Existing()) {
        bus->Unsubscribe(EventType::LevelLoaded, this, &UIHome::ShowLevel);
    }
}

void UIHome::ShowLevel(const std::any&) {
    const int level = Profile::Instance()->Level();
    if (Engine::Text* text = levelText.Get()) {
        ScreenWidgets::Localize(text, "level_n", std::to_string(level));
    }
    OfferRating();
    ScreenWidgets::SetShown(giftButton.Get(), Statistics::Instance()->GiftDue(level));
}

void UIHome::OfferRating() {
    Statistics* statistics = Statistics::Instance();
    // The level must equal the configured count exactly: with a count of 10, level 11 no longer
    // asks. The stored flag is needed because ShowLevel runs on each enabling and each level load,
    // which can happen several times at the same level.
    if (Profile::Instance()->Level() != Config::Instance()->GamesForRating() ||
        statistics->RatingRequestShown()) {
        return;
    }
    Analytics::Instance()->LogEvent("rate_show_dialog");
    SceneManager::Instance()->OpenPopup(SceneID::Rate);
    statistics->SetRatingRequestShown(true);
}

void UIHome::ShowShopButton() {
    const ShopManager* shop = ShopManager::Instance();
    const bool canUnlock = shop->CanUnlock();
    // The badge and the pulse need an affordable skin, while the button also stays for a player
    // with more than one skin. With two skins and too few coins, the button shows without badge or
    // pulse.
    const bool badge = canUnlock && !shop->AllUnlocked();
    if (Engine::Button* button = shopButton.Get()) {
        button->GetGameObject()->SetActive(canUnlock ||
                                           Profile::Instance()->CharacterSkinAmount() > 1);
        // Undoes AnimateOut, which switched the button off for the fade.
        button->interactable = true;
    }
    if (notification) {
        notification->SetActive(badge);
    }
    if (Engine::Component* anim = shopButtonAnim.Get()) {
        anim->SetEnabled(badge);
    }
}

void UIHome::Update() {
    if (!active || !Utils::NonUITapped()) {
        return;
    }
    // Cleared first, so a second tap while the screen fades out cannot start the level again.
    active = false;
    SceneManager::Instance()->CloseScene(SceneID::Home);
    UIGlobal::HideCoinInfo();
    if (Gameplay* gameplay = Gameplay::Instance()) {
        gameplay->Play();
    }
    if (settingsGO) {
        settingsGO->SetActive(false);
    }
}

void UIHome::Rate() {
    Analytics::Instance()->LogEvent("button_click_rate");
    SceneManager::Instance()->OpenPopup(SceneID::Rate);
}

void UIHome::Shop() {
    SceneManager* manager = SceneManager::Instance();
    manager->CloseScene(SceneID::Home);
    manager->OpenScene(SceneID::Shop, {}, SceneOpenType::Additive);
    HideBoxProgress();
}

void UIHome::Academy() {
    SceneManager* manager = SceneManager::Instance();
    manager->CloseScene(SceneID::Home);
    manager->CloseScene(SceneID::Gameplay);
    manager->OpenScene(SceneID::Academy, {}, SceneOpenType::Additive);
    HideBoxProgress();
}

void UIHome::HideBoxProgress() {
    if (Gameplay* gameplay = Gameplay::Instance()) {
        gameplay->HideBoxProgress();
    }
}

void UIHome::Gift() {
    // Stops a tap during the loading from starting the level behind it. The gift is recorded as
    // taken before the scenes change.
    active = false;
    Statistics::Instance()->TakeGift(Profile::Instance()->Level());
    ScreenWidgets::SetShown(giftButton.Get(), false);
    // The callback captures nothing and fetches the manager anew, so it does not depend on this
    // screen still being there.
    SceneManager::Instance()->ShowLoading(false, 1, [] {
        SceneManager* manager = SceneManager::Instance();
        manager->CloseScene(SceneID::Home);
        manager->CloseScene(SceneID::Gameplay);
        manager->OpenScene(SceneID::Gift, {}, SceneOpenType::Additive);
    });
}

void UIHome::Settings() {
    SceneManager::Instance()->OpenPopup(SceneID::Settings);
}

void UIHome::OnBackButtonPressed() {
    SceneManager::Instance()->OpenPopup(SceneID::Exit);
}

Engine::Tween UIHome::Fade(float alpha, float duration) {
    // The tween's functions share a Ref and not `this`; if the group is gone, reading gives 0 and
    // writing does nothing.
    Engine::Ref<Engine::CanvasGroup> group = canvasGroup;
    return Engine::Tweens::To([group] { return group ? group->alpha : 0.0f; },
                              [group](float a) {
                                  if (group) {
                                      group->alpha = a;
                                  }
                              },
                              alpha, duration)
        .SetTarget(this);
}

void UIHome::AnimateIn() {
    // The fade starts from the current alpha, so it has to be zero before the tween runs.
    if (canvasGroup) {
        canvasGroup->alpha = 0;
    }
    Engine::Ref<UIHome> self(this);
    Fade(1.0f, FADE_IN_TIME).OnComplete([self] {
        if (self) {
            SceneManager::Instance()->OnSceneAnimatedIn(self.Get());
        }
    });
}

void UIHome::AnimateOut() {
    if (shopButton) {
        // Keeps the shop from being opened during the 0.3 second fade.
        shopButton->interactable = false;
    }
    Engine::Ref<UIHome> self(this);
    Fade(0.0f, FADE_OUT_TIME).OnComplete([self] {
        if (self) {
            SceneManager::Instance()->OnSceneAnimatedOut(self.Get());
        }
    });
}

}  // namespace Orvo
