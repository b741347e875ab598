#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/navigation/SceneBase.h"
#include "game/rewards/RewardItem.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Orvo {

class ChestItemView;
struct CharacterSkin;

/// The chest room: nine chests and three keys a visit; each key opens one chest of 10 to 50
/// coins, and one chest of the visit holds the best reward advertised at the top (a skin not
/// owned yet or more coins). A video gives three more keys. Left for the current level.
/// One per visit (not kept in the pool).
class UIChestRoom final : public Scene {
public:
    static constexpr int KEYS_PER_VISIT = 3;
    static constexpr int CHEST_COUNT = 9;
    /// The best reward when no skin is on offer.
    static constexpr int BEST_COINS = 200;
    /// The best reward of the levels that offer a smaller sum.
    static constexpr int SMALL_BEST_COINS = 150;
    /// Chests opened from which the video offer logs its second name.
    static constexpr int SECOND_VIDEO_OPENED = 6;

    std::vector<Engine::Ref<ChestItemView>> chestArray;
    std::vector<Engine::Ref<Engine::GameObject>> keyArray;
    Engine::Ref<Engine::GameObject> keyGroup;
    Engine::Ref<Engine::GameObject> watchAdsGroup;
    Engine::Ref<Engine::GameObject> closeGroup;
    Engine::Ref<Engine::GameObject> bestCoin;
    Engine::Ref<Engine::Image> bestSkin;
    /// The best prize in words.
    Engine::Ref<Engine::Text> prizeText;
    Engine::Ref<Engine::GameObject> confetti;

    /// Keys left in this visit (the profile's own count is not what opens chests here).
    int keyAmount = KEYS_PER_VISIT;
    int openCount = 0;
    /// The best reward lies at openCountToSpecial1 (set) or openCountToSpecial2 (clear).
    bool special1ads = false;
    int openCountToSpecial1 = 3;
    int openCountToSpecial2 = 6;
    RewardItem rewardItem;
    /// The skin of the best reward; null for coins.
    const CharacterSkin* randomSkin = nullptr;
    Engine::Sequence mySequence;

    void VisitFields(Engine::FieldVisitor& v) override;
    /// The visit's set-up: its four steps fail one by one, each logged by name.
    void OnEnable() override;
    void Start() override;

    /// Spends a key on `chest`: nothing without keys or on an opened chest.
    void OpenChest(ChestItemView* chest);
    /// The video offer: three more keys for a watched video.
    void GetKey();
    /// Back to the current level behind the shield, the interstitial and the cover; runs once.
    void Close();
    /// Leaves as the close or "no, thanks" control does, once one shows; while keys are left
    /// the player opens chests first.
    void OnBackButtonPressed() override;
    /// Shows the keys, the video offer or the close control.
    void Refresh();
    void CollectRewardItem(const RewardItem& item);

    /// The best reward on `level`, `drawn` being a skin the player does not own (null: every
    /// skin is owned); `skin` becomes the skin it gives, or null for coins.
    static RewardItem BestReward(int level, const CharacterSkin* drawn, const CharacterSkin*& skin);

private:
    bool HideCover();
    bool ChooseBestReward();
    bool AdvertiseBestReward();
    bool ShowsEveryControl() const;
    bool HoldsBestReward(int opened) const;
    void StopWave();

    bool finished = false;
};

}  // namespace Orvo
