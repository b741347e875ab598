/*
 * Runs one visit to the chest room, from choosing the prize to leaving. OnEnable picks the best
 * reward, shows it and draws the opening count at which it will turn up, in that order, since the
 * display reads the choice. Start hooks the chests to OpenChest and runs the idle wave. From then
 * on keyAmount and openCount carry the visit: OpenChest lowers the one and raises the other,
 * GetKey refills the keys, and Refresh turns both numbers into the controls on show.
 */
#include "game/rewards/UIChestRoom.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/Profile.h"
#include "game/navigation/SceneManager.h"
#include "game/navigation/UIGlobal.h"
#include "game/rewards/ChestItemView.h"
#include "game/rewards/RewardExit.h"
#include "game/rewards/RewardStage.h"
#include "game/services/Ads.h"
#include "game/services/Analytics.h"
#include "game/tools/CharacterSkin.h"
#include "game/tools/ShopData.h"
#include "game/tools/ShopManager.h"
#include "game/widgets/ScreenWidgets.h"

namespace Orvo {

namespace {

using W = ScreenWidgets;

/// Logs a failed set-up step by its event name; the set-up goes on with the next one.
void Check(bool done, const char* event) {
    if (!done) {
        Engine::Log::Warning("REWARDS: the chest room's set-up step {} failed; it goes on", event);
        Analytics::Instance()->LogEvent(event);
    }
}

/// The skin's picture under "Sprites/", when it is shipped.
std::string SkinSprite(const CharacterSkin& skin) {
    return "Sprites/" + skin.image;
}

}  // namespace

// Binds scene references only. The counters and the reward are not visited, so a new room starts
// from the values given in the class.
void UIChestRoom::VisitFields(Engine::FieldVisitor& v) {
    Scene::VisitFields(v);
    v.Field("chestArray", chestArray);
    v.Field("keyArray", keyArray);
    v.Field("keyGroup", keyGroup);
    v.Field("watchAdsGroup", watchAdsGroup);
    v.Field("closeGroup", closeGroup);
    v.Field("bestCoin", bestCoin);
    v.Field("bestSkin", bestSkin);
    v.Field("prizeText", prizeText);
    v.Field("confetti", confetti);
}

void UIChestRoom::OnEnable() {
    Analytics::Instance()->LogEvent("chest_room_start");
    Check(HideCover(), "exception_1");
    Check(ChooseBestReward(), "exception_2");
    Check(AdvertiseBestReward(), "exception_3");
    // Runs whatever the steps above returned, so the keys, the offer or the close control come up
    // even when the prize could not be shown.
    Refresh();
    Check(ShowsEveryControl(), "exception_4");
    UIGlobal::ShowCoinInfo();
}

bool UIChestRoom::HideCover() {
    SceneManager* manager = SceneManager::Instance();
    if (!manager) {
        return false;
    }
    manager->HideLoading();
    return true;
}

RewardItem UIChestRoom::BestReward(int level, const CharacterSkin* drawn,
                                   const CharacterSkin*& skin) {
    skin = nullptr;
    // Tested before the level: with every skin owned, level 16 gives 200 coins, not the smaller
    // 150.
    if (!drawn) {
        return {BEST_COINS, {}};
    }
    const ShopManager* shop = ShopManager::Instance();
    switch (level) {
        case 10:
            skin = shop->RandomCharacterSkin("Glitter", drawn->id);
            break;
        case 16:
        case 28:
        case 46:
            return {SMALL_BEST_COINS, {}};
        case 22:
        case 40:
        case 58:
            skin = shop->RandomCharacterSkin(drawn->id);
            break;
        // On a level not listed the skin stays null, so the prize is 200 coins although a skin was
        // drawn.
        default:
            break;
    }
    return skin ? RewardItem{0, skin->id} : RewardItem{BEST_COINS, {}};
}

bool UIChestRoom::ChooseBestReward() {
    // The fallback is set before anything can fail, so an early return still leaves a valid prize
    // of 200 coins and no skin.
    randomSkin = nullptr;
    rewardItem = {BEST_COINS, {}};
    const ShopData* catalogue = ShopManager::Instance()->Data();
    if (!catalogue) {
        return false;
    }
    const std::optional<size_t> index = Profile::Instance()->RandomizeRewardedSkin();
    const CharacterSkin* drawn = index ? catalogue->At(*index) : nullptr;
    // No index is a normal result and leads to coins; an index without a catalogue entry is a
    // failure.
    if (index && !drawn) {
        return false;
    }
    rewardItem = BestReward(Profile::Instance()->Level(), drawn, randomSkin);
    return true;
}

bool UIChestRoom::AdvertiseBestReward() {
    // Missing widgets only clear the result. Returning early would skip the draw below, which
    // decides where the prize lies.
    bool done = bestCoin && bestSkin && prizeText;
    W::SetShown(bestCoin.Get(), !randomSkin);
    W::SetShown(bestSkin.Get(), randomSkin != nullptr);
    if (randomSkin) {
        const std::string sprite = SkinSprite(*randomSkin);
        if (Engine::Resources::Exists(sprite, ".png") && bestSkin) {
            W::SetSprite(bestSkin.Get(), sprite.c_str());
        } else {
            done = false;
        }
    }
    RewardStage::NamePrize(prizeText.Get(), rewardItem.diamond);
    // Range leaves out its upper bound, so r is 0 to 99. With r <= 30 a skin gets the early place
    // in 31 of 100 cases, and with r <= 50 coins get it in 51. The early place is opening 4, 5 or
    // 6; the late one is 7, 8 or 9.
    const int r = Engine::Random::Range(0, 100);
    if (r <= (randomSkin ? 30 : 50)) {
        special1ads = true;
        openCountToSpecial1 = Engine::Random::Range(4, 7);
    }
    openCountToSpecial2 = Engine::Random::Range(7, 10);
    return done;
}

bool UIChestRoom::ShowsEveryControl() const {
    if (!keyGroup || !watchAdsGroup || !closeGroup || keyArray.size() != KEYS_PER_VISIT ||
        chestArray.size() != CHEST_COUNT) {
        return false;
    }
    for (const auto& key : keyArray) {
        if (!key) {
            return false;
        }
    }
    for (const auto& chest : chestArray) {
        if (!chest) {
            return false;
        }
    }
    return true;
}

void UIChestRoom::Start() {
    Engine::Ref<UIChestRoom> self(this);
    mySequence = Engine::Tweens::NewSequence();
    mySequence.AppendInterval(1);
    for (const auto& chest : chestArray) {
        if (!chest) {
            continue;
        }
        // The callback tests its reference to the room before each use, as a chest could call it
        // after the room is gone.
        chest->Init([self](ChestItemView* opened) {
            if (self) {
                self->OpenChest(opened);
            }
        });
        Engine::Transform* t = chest->GetTransform();
        // One chest takes 0.1 + 0.1 + 0.03 = 0.23 seconds. With nine chests and the pause of one
        // second, a pass lasts about 3.07 seconds and repeats until StopWave.
        mySequence.Append(Engine::TransformTweens::Scale(t, 1.1f, 0.1f))
            .AppendInterval(0.1f)
            .Append(Engine::TransformTweens::Scale(t, 1, 0.03f));
    }
    mySequence.SetLoops(-1).SetTarget(this);
}

// The count is the opening's number, not the chest's place, so the prize comes on that opening
// whichever chest is tapped. Three keys reach opening 3 at most, so even the early place needs a
// video.
bool UIChestRoom::HoldsBestReward(int opened) const {
    if (special1ads) {
        return opened >= 3 && opened == openCountToSpecial1;
    }
    return opened >= 6 && opened == openCountToSpecial2;
}

void UIChestRoom::OpenChest(ChestItemView* chest) {
    if (keyAmount <= 0 || !chest || chest->opened) {
        return;
    }
    RewardItem reward{Engine::Random::Range(1, 6) * 10, {}};
    // Counted before the test, so the first chest is opening 1. The two counters must both change
    // before Refresh reads them.
    if (HoldsBestReward(++openCount)) {
        reward = rewardItem;
    }
    --keyAmount;
    Profile::Instance()->SetKeyAmount(keyAmount);
    chest->SetItem(reward);
    CollectRewardItem(reward);
    chest->OpenEffect();
    Refresh();
    StopWave();
}

void UIChestRoom::StopWave() {
    // Only the first opening finds the wave running; later ones return here and leave the chests'
    // scales alone.
    if (!mySequence.IsActive()) {
        return;
    }
    // Stopped mid-pass, a chest would stay swollen.
    mySequence.Kill();
    for (const auto& chest : chestArray) {
        if (chest) {
            chest->GetTransform()->localScale = glm::vec3(1);
        }
    }
}

void UIChestRoom::CollectRewardItem(const RewardItem& item) {
    Profile* profile = Profile::Instance();
    if (!item.IsSkin()) {
        profile->AddCoins(item.diamond);
        return;
    }
    profile->AddCharacterSkin(item.skinId);
    // A won skin is put on at once, not just added to the owned ones.
    profile->SetCharacterSkinName(item.skinId);
    Engine::ParticleSystem::PlayAll(confetti.Get());
}

void UIChestRoom::Refresh() {
    // Exactly one of the three groups shows. After three openings without a video, openCount is 3
    // and keyAmount 0, so the offer comes up; after nine the close control does, whatever keys
    // remain.
    const bool allOpened = openCount >= CHEST_COUNT;
    const bool keysLeft = !allOpened && keyAmount > 0;
    W::SetShown(closeGroup.Get(), allOpened);
    W::SetShown(keyGroup.Get(), keysLeft);
    W::SetShown(watchAdsGroup.Get(), !allOpened && !keysLeft);
    for (size_t i = 0; i < keyArray.size(); ++i) {
        // With two keys left, icons 0 and 1 stay and icon 2 goes.
        W::SetShown(keyArray[i].Get(), static_cast<int>(i) < keyAmount);
    }
}

void UIChestRoom::GetKey() {
    if (keyAmount > 0 || openCount >= CHEST_COUNT) {
        return;  // the offer is not up: a video would give nothing
    }
    // Keys run out at 3 and at 6 openings, so the first offer logs the first name and the next one
    // the second.
    Analytics::Instance()->LogEvent(openCount < SECOND_VIDEO_OPENED
                                        ? "chest_room_watch_video"
                                        : "chest_room_watch_video_again");
    Engine::Ref<UIChestRoom> self(this);
    Ads::Instance()->ShowRewardedVideo("get_key", [self](RewardedVideoState state) {
        if (state == RewardedVideoState::Watched && self) {
            // Setting the count equals adding three here, because the offer requires that no key
            // is left.
            self->keyAmount = KEYS_PER_VISIT;
            self->Refresh();
        }
    });
}

void UIChestRoom::OnBackButtonPressed() {
    if (keyAmount == 0 || openCount >= CHEST_COUNT) {
        Close();
    }
}

void UIChestRoom::Close() {
    // A second tap must not leave the room twice or hide the coin display again.
    if (finished) {
        return;
    }
    finished = true;
    UIGlobal::HideCoinInfo();
    RewardExit::Leave(SceneID::ChestRoom, SceneID::Gameplay);
}

}  // namespace Orvo
