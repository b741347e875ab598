// What a player sees when a reward screen gives something: the prize named in words from the
// table and its picture whole, with nothing of the screen before it left standing in front.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/PngFile.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/Localization.h"
#include "game/gameplay/CakeBox.h"
#include "game/rewards/BoxCollection.h"
#include "game/rewards/ChestItemView.h"
#include "game/rewards/GiftScene.h"
#include "game/rewards/UIChestRoom.h"
#include "tests/game/rewards/RewardsFixture.h"
#include "tests/support/ViewportBounds.h"

namespace RewardTests {
namespace {

using Orvo::SceneID;

std::string Words(const char* key, const std::string& argument = {}) {
    return Orvo::Localization::Instance()->Format(key, argument);
}

/// Whether a shown label reads `words`.
bool Says(const Engine::Text* label, const std::string& words) {
    return label && label->IsActiveAndEnabled() && label->GetText() == words;
}

class PrizeShownTest : public RewardsTest {
protected:
    template <class T>
    T* Open(SceneID id, int level = 1, size_t boxes = 0) {
        StartRun(level);
        OwnBoxes(boxes);
        Manager()->CloseScene(SceneID::Gameplay);
        Manager()->OpenScene(id, {}, Orvo::SceneOpenType::Additive);
        EXPECT_TRUE(StepUntil([id] { return IsOpen(id); }, 30));
        Step();
        return Screen<T>(id);
    }
};

TEST_F(PrizeShownTest, TheSetsGiftShowsAloneUnderItsNameAndTheBagFromTheSideAtAReadableSize) {
    // The launches share the record: the first set gives a skin, the second coins.
    for (const bool skin : {true, false}) {
        SCOPED_TRACE(skin ? "skin" : "coins");
        auto* shelf = Open<Orvo::BoxCollection>(SceneID::BoxCollection, 1, 3);
        ASSERT_NE(shelf, nullptr);
        ASSERT_TRUE(StepUntil([&] { return shelf->Gift().has_value(); }, 600));
        Seconds(0.7f);
        const std::string name = skin ? Words("new_piping_bag")
                                      : Words("plus_coins", std::to_string(shelf->Gift()->coins));
        EXPECT_TRUE(Says(shelf->prize.Get(), name)) << shelf->prize->GetText();
        EXPECT_FALSE(Shown(shelf->title.Get())) << "the shelf's heading stays over the gift";
        for (const auto& box : shelf->ShelvedBoxes()) {
            EXPECT_FALSE(Shown(box->GetGameObject())) << box->GetGameObject()->GetName();
        }
        if (skin) {
            ASSERT_GT(shelf->penReward->GetChildCount(), 0);
            const auto [low, high] = TestSupport::ViewportBounds(*shelf->penReward->GetGameObject(),
                                                                 *shelf->camera.Get());
            const glm::vec2 size = high - low;
            const float aspect = shelf->camera->GetAspect();
            EXPECT_GT(size.y, 1.5f * size.x * aspect) << "the bag is seen end on";
            EXPECT_GT(size.y, 0.25f) << "the bag is too small to read";
            EXPECT_GT(low.y, 0.0f);
            EXPECT_LT(high.y, 1.0f);
        }
        NewLaunch();
    }
}

TEST_F(PrizeShownTest, TheOpenedFreeGiftNamesItsCoins) {
    auto* gift = Open<Orvo::GiftScene>(SceneID::Gift, 9);
    ASSERT_NE(gift, nullptr);
    ads->outcome = Orvo::RewardedVideoState::Watched;
    Tap(gift->openButton->GetGameObject());
    Seconds(2);
    const int before = Orvo::Profile::Instance()->CoinAmount();
    ASSERT_TRUE(StepUntil([&] { return Orvo::Profile::Instance()->CoinAmount() != before; }, 600));
    const int won = Orvo::Profile::Instance()->CoinAmount() - before;
    EXPECT_TRUE(Says(gift->giftCaption.Get(), Words("plus_coins", std::to_string(won))))
        << gift->giftCaption->GetText();
}

/// Whether two widgets' screen rectangles overlap.
bool Overlap(const Engine::Component& a, const Engine::Component& b) {
    glm::vec2 p[4], q[4];
    a.GetComponent<Engine::RectTransform>()->GetScreenCorners(p);
    b.GetComponent<Engine::RectTransform>()->GetScreenCorners(q);
    const glm::vec2 pLow = glm::min(p[0], p[2]), pHigh = glm::max(p[0], p[2]);
    const glm::vec2 qLow = glm::min(q[0], q[2]), qHigh = glm::max(q[0], q[2]);
    return pLow.x < qHigh.x && qLow.x < pHigh.x && pLow.y < qHigh.y && qLow.y < pHigh.y;
}

TEST_F(PrizeShownTest, TheChestRoomNamesItsBestPrizeAndEachOpenedChestClearOfTheBadge) {
    struct Case {
        int level;  // 22 offers a skin, 16 coins
        bool skin;
    };
    for (const Case c : {Case{22, true}, Case{16, false}}) {
        SCOPED_TRACE(c.level);
        auto* room = Open<Orvo::UIChestRoom>(SceneID::ChestRoom, c.level);
        ASSERT_NE(room, nullptr);
        ASSERT_EQ(room->rewardItem.IsSkin(), c.skin);
        const std::string best =
            c.skin ? Words("new_piping_bag")
                   : Words("plus_coins", std::to_string(room->rewardItem.diamond));
        EXPECT_TRUE(Says(room->prizeText.Get(), best)) << room->prizeText->GetText();
        Engine::Transform* frame = room->bestSkin->GetTransform()->GetParent();
        const auto* badge = frame->Find("Badge")->GetGameObject()->GetComponent<Engine::Image>();
        const auto* pile = room->bestCoin->GetTransform()
                               ->Find("Pile")
                               ->GetGameObject()
                               ->GetComponent<Engine::Image>();
        const Engine::Image* picture = c.skin ? room->bestSkin.Get() : pile;
        EXPECT_TRUE(Shown(badge->GetGameObject()));
        EXPECT_TRUE(Shown(picture->GetGameObject()));
        EXPECT_FALSE(Overlap(*picture, *badge)) << "the prize covers the star badge";
        EXPECT_FALSE(Overlap(*picture, *room->prizeText.Get()));

        // The third chest holds the best prize, the two before it coins.
        room->special1ads = true;
        room->openCountToSpecial1 = 3;
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const int before = Orvo::Profile::Instance()->CoinAmount();
            Tap(room->chestArray[i]->GetGameObject());
            Step();
            const int won = Orvo::Profile::Instance()->CoinAmount() - before;
            const std::string words = i == 2 ? best : Words("plus_coins", std::to_string(won));
            const Engine::Text* label = room->chestArray[i]->prizeText.Get();
            EXPECT_TRUE(Says(label, words)) << label->GetText();
        }
        NewLaunch();
    }
}

TEST(RewardGlow, TheShineFadesOutBeforeTheEdgesOfItsPicture) {
    std::ifstream in(std::string(FROSTING_SOURCE_DIR) + "/assets/Sprites/Rewards/shine.png",
                     std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::string error;
    const auto shine = Engine::PngFile::Decode(bytes, error);
    ASSERT_NE(shine, nullptr) << error;
    const auto alpha = [&](int x, int y) {
        return shine->pixels[static_cast<size_t>((y * shine->width + x) * 4 + 3)];
    };
    int cut = 0;
    for (int i = 0; i < shine->width; ++i) {
        for (const int edge : {0, shine->width - 1}) {
            cut += alpha(i, edge) > 8 || alpha(edge, i) > 8;
        }
    }
    EXPECT_EQ(cut, 0) << "rays reach the edge, where the picture cuts them square";
}

}  // namespace
}  // namespace RewardTests
