/*
 * Presents the outcome of a level and leads the player on from it. Init picks the texts, buttons
 * and card height, and AnimateIn and AnimateOut share one fade whose end is reported to the scene
 * manager. Next then takes one of three exits, tried in a fixed order: the cake box, the chest
 * room, or a reload of the gameplay scene. `finished` lets one press through until Init runs
 * again.
 */
#include "game/screens/UIResult.h"

#include "engine/tween/Tweens.h"
#include "game/data/Profile.h"
#include "game/gameplay/Gameplay.h"
#include "game/navigation/SceneManager.h"
#include "game/services/Ads.h"
#include "game/widgets/ScreenWidgets.h"

namespace Orvo {
void UIResult::VisitFields(Engine::FieldVisitor& v) {
    Scene::VisitFields(v);
    v.Field("nextLevelText", nextLevelText);
    v.Field("resultText", resultText);
    v.Field("loadingGO", loadingGO);
    v.Field("nextButton", nextButton);
    v.Field("restartButton", restartButton);
    v.Field("canvasGroup", canvasGroup);
    v.Field("fill", fill);
    v.Field("wonDecoration", wonDecoration);
    v.Field("card", card);
    v.Field("rounds", rounds);
}

void UIResult::Init(const std::any& data) {
    finished = false;
    // The pointer form of any_cast yields null for empty data or another type instead of throwing,
    // so both count as a loss.
    const bool* outcome = std::any_cast<bool>(&data);
    won = outcome && *outcome;
    if (loadingGO) {
        loadingGO->SetActive(false);
    }
    ScreenWidgets::SetShown(nextLevelText.Get(), false);
    ScreenWidgets::SetShown(resultText.Get(), true);
    if (Engine::Text* text = resultText.Get()) {
        ScreenWidgets::Localize(text, won ? "level_complete" : "oops");
    }
    if (Engine::Text* text = nextLevelText.Get()) {
        ScreenWidgets::Localize(text, won ? "next_level" : "replay");
    }
    ScreenWidgets::SetShown(nextButton.Get(), won);
    ScreenWidgets::SetShown(restartButton.Get(), !won);
    ScreenWidgets::SetShown(fill.Get(), !won);
    if (wonDecoration) {
        wonDecoration->SetActive(won);
    }
    if (Engine::RectTransform* rect = card.Get()) {
        // A win gives 470, a loss 470 - 190 = 280.
        rect->sizeDelta.y = won ? WON_CARD_HEIGHT : WON_CARD_HEIGHT - STARS_BAND;
    }
    if (RoundRow* row = rounds.Get()) {
        // A win has already moved the profile on to the next level.
        const int level = Profile::Instance()->Level();
        // After winning level 7 the profile holds 8, so 8 - 1 = 7 is shown; after losing level 7
        // it still holds 7.
        row->Show(won ? level - 1 : level, won);
    }
}

// The tween reads and writes alpha through a checked reference, so a missing canvas group reads as
// 0 and is not written.
Engine::Tween UIResult::Fade(float alpha) {
    Engine::Ref<Engine::CanvasGroup> group = canvasGroup;
    return Engine::Tweens::To([group] { return group ? group->alpha : 0.0f; },
                              [group](float a) {
                                  if (group) {
                                      group->alpha = a;
                                  }
                              },
                              alpha, FADE_TIME)
        .SetTarget(this);
}

void UIResult::AnimateIn() {
    if (canvasGroup) {
        // The fade runs from the current alpha, so a group left at 1 would otherwise show no fade.
        canvasGroup->alpha = 0;
    }
    Engine::Ref<UIResult> self(this);
    Fade(1.0f).OnComplete([self] {
        if (self) {
            SceneManager::Instance()->OnSceneAnimatedIn(self.Get());
        }
    });
}

void UIResult::AnimateOut() {
    Engine::Ref<UIResult> self(this);
    Fade(0.0f).OnComplete([self] {
        if (self) {
            SceneManager::Instance()->OnSceneAnimatedOut(self.Get());
        }
    });
}

void UIResult::Next() {
    if (finished) {
        return;
    }
    finished = true;
    ScreenWidgets::SetShown(resultText.Get(), false);
    SceneManager* manager = SceneManager::Instance();
    // The win is read from the button's active flag, not from `won`; without a button the cake box
    // is skipped.
    const bool wonShown = nextButton && nextButton->GetGameObject()->activeSelf();
    Gameplay* gameplay = Gameplay::Instance();
    // PutCakeInBox acts as well as answers, so it stays last in the condition and runs only after
    // a win with a gameplay instance. When it returns true, the gameplay scene stays open.
    if (wonShown && gameplay && gameplay->PutCakeInBox()) {
        manager->CloseScene(SceneID::Result);
        return;
    }
    // Two keys fall through to the next level; three or more close both scenes before the chest
    // room opens.
    if (Profile::Instance()->KeyAmount() >= CHEST_ROOM_KEYS) {
        manager->CloseScene(SceneID::Result);
        manager->CloseScene(SceneID::Gameplay);
        manager->OpenScene(SceneID::ChestRoom, {}, SceneOpenType::Additive);
        return;
    }
    LoadNextLevel();
}

void UIResult::LoadNextLevel() {
    ScreenWidgets::SetShown(nextButton.Get(), false);
    ScreenWidgets::SetShown(restartButton.Get(), false);
    if (loadingGO) {
        loadingGO->SetActive(true);
    }
    ScreenWidgets::SetShown(nextLevelText.Get(), true);
    // The shield stays up until the interstitial call hands back. The scenes change only in the
    // callback of ShowLoading, and neither callback captures this screen, so they do not depend on
    // it still existing.
    SceneManager::Instance()->ShowPopupShield();
    Ads::Instance()->ShowInterstitial([] {
        SceneManager* manager = SceneManager::Instance();
        manager->HidePopupShield();
        manager->ShowLoading(false, 0, [] {
            SceneManager* m = SceneManager::Instance();
            m->CloseScene(SceneID::Result);
            m->ReloadScene(SceneID::Gameplay);
        });
    });
}

}  // namespace Orvo
