#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/Statistics.h"
#include "game/decoration/AssetManager.h"
#include "game/rewards/GemBurst.h"
#include "game/rewards/GiftScene.h"
#include "tests/game/rewards/RewardsFixture.h"

namespace RewardTests {
namespace {

using Orvo::GiftScene;
using Orvo::SceneID;

class GiftSceneTest : public RewardsTest {
protected:
    // Level 9 is the first level at which a new player has a gift due. Gameplay is closed first
    // and is expected back when the gift scene leaves.
    GiftScene* Open() {
        StartRun(9);
        Manager()->CloseScene(SceneID::Gameplay);
        Manager()->OpenScene(SceneID::Gift, {}, Orvo::SceneOpenType::Additive);
        EXPECT_TRUE(StepUntil([] { return IsOpen(SceneID::Gift); }, 30));
        return Screen<GiftScene>(SceneID::Gift);
    }
};

TEST_F(GiftSceneTest, AGiftWaitsAfterEveryEightWinsAndTakingItStartsTheCountAgain) {
    StartRun(1);
    Orvo::Statistics* stats = Orvo::Statistics::Instance();
    EXPECT_FALSE(stats->GiftDue(1));
    EXPECT_FALSE(stats->GiftDue(8));
    EXPECT_TRUE(stats->GiftDue(9));  // eight levels won
    stats->TakeGift(11);
    EXPECT_FALSE(stats->GiftDue(18));
    EXPECT_TRUE(stats->GiftDue(19));
    // Kept in the settings store across runs.
    NewLaunch();
    StartRun(1);
    EXPECT_FALSE(Orvo::Statistics::Instance()->GiftDue(18));
    EXPECT_TRUE(Orvo::Statistics::Instance()->GiftDue(19));
}

TEST_F(GiftSceneTest, TheGiftIsFinishedAsTheCakeBoxesWithItsLidSeatedOnItsBody) {
    GiftScene* gift = Open();
    ASSERT_NE(gift, nullptr);
    Engine::Transform* box = gift->giftBox.Get();
    // The height a part spans in the gift's own space (its parts stand upright in it).
    const auto span = [box](const char* part) {
        const Engine::Transform* t = box->Find(part);
        glm::vec3 low, high;
        t->GetGameObject()->GetComponent<Engine::MeshFilter>()->GetMesh()->GetBounds(low, high);
        return std::pair(t->localPosition + t->localScale * low,
                         t->localPosition + t->localScale * high);
    };
    const auto [bodyLow, bodyHigh] = span("Box");
    const auto [lidLow, lidHigh] = span("Lid");
    EXPECT_NEAR(lidLow.y, bodyHigh.y, 1e-3f) << "the lid sits on the body";
    EXPECT_GT(lidHigh.x, bodyHigh.x);
    // Rounded like a cake box: the body's top edge has normals between the side and the top.
    const Engine::Mesh& body =
        *box->Find("Box")->GetGameObject()->GetComponent<Engine::MeshFilter>()->GetMesh();
    EXPECT_TRUE(std::any_of(body.normals.begin(), body.normals.end(),
                            [](const glm::vec3& n) { return n.y > 0.2f && n.y < 0.9f; }));
    std::vector<Engine::MeshRenderer*> parts;
    box->GetGameObject()->GetComponentsInChildren(parts);
    ASSERT_FALSE(parts.empty());
    const auto& finish = Orvo::AssetManager::Instance()->BoxMaterial()->GetShader();
    for (const Engine::MeshRenderer* part : parts) {
        EXPECT_EQ(part->GetMaterial()->GetShader()->name, finish->name)
            << part->GetGameObject()->GetName();
    }
}

TEST(GiftAmounts, TheThreeAmountsAreEquallyLikely) {
    // A fixed seed gives the same draws on each run, so the tolerance below cannot fail by chance.
    Engine::Random::InitState(11);
    std::array<int, 3> counts{};
    constexpr int DRAWS = 6000;
    for (int i = 0; i < DRAWS; ++i) {
        const int amount = GiftScene::DrawAmount();
        const auto* at =
            std::find(std::begin(GiftScene::AMOUNTS), std::end(GiftScene::AMOUNTS), amount);
        // Stops here on an unknown amount, because the end pointer would index past the counters.
        ASSERT_NE(at, std::end(GiftScene::AMOUNTS)) << amount;
        ++counts[static_cast<size_t>(at - std::begin(GiftScene::AMOUNTS))];
    }
    for (const int n : counts) {
        // Each amount is expected 2000 times, give or take 200.
        EXPECT_NEAR(n, DRAWS / 3, DRAWS / 30);
    }
}

TEST_F(GiftSceneTest, TheNextButtonComesAfterThreeSecondsAndAClosedVideoChangesNothing) {
    GiftScene* gift = Open();
    ASSERT_NE(gift, nullptr);
    Orvo::Profile::Instance()->SetCoinAmount(10);
    EXPECT_FALSE(Shown(gift->nextButton->GetGameObject()));
    Seconds(2.9f);
    EXPECT_FALSE(Shown(gift->nextButton->GetGameObject()));
    // The total is now 3.6 seconds, which leaves time past the three-second mark.
    Seconds(0.7f);
    EXPECT_TRUE(Shown(gift->nextButton->GetGameObject()));
    EXPECT_NEAR(gift->giftBox->localScale.x, 0.5f, 1e-4f);

    for (const auto outcome : {Orvo::RewardedVideoState::Closed, Orvo::RewardedVideoState::Failed,
                               Orvo::RewardedVideoState::NotReady}) {
        ads->outcome = outcome;
        Tap(gift->openButton->GetGameObject());
    }
    // Waits long enough for a late payout or an unwanted close to show up.
    Seconds(4);
    // Three requests show that a failed video leaves the button ready to ask again.
    EXPECT_EQ(AskedPlaces(), std::vector<std::string>(3, "RandomGift"));
    EXPECT_EQ(Orvo::Profile::Instance()->CoinAmount(), 10);
    EXPECT_NEAR(gift->openButton->localScale.x, 1, 1e-4f);
    EXPECT_TRUE(IsOpen(SceneID::Gift));
}

TEST_F(GiftSceneTest, AWatchedVideoOpensTheBoxIntoCoinsAndTheSceneLeavesOnce) {
    GiftScene* gift = Open();
    Orvo::Profile::Instance()->SetCoinAmount(10);
    ads->outcome = Orvo::RewardedVideoState::Watched;
    // Lets the next button appear first, so finding it hidden after the tap shows that opening the
    // box took it away.
    Seconds(3.5f);
    Tap(gift->openButton->GetGameObject());
    EXPECT_FALSE(Shown(gift->nextButton->GetGameObject()));  // no leaving with the coins in flight
    Seconds(1.6f);
    EXPECT_FALSE(gift->giftBox->GetGameObject()->activeSelf());
    ASSERT_EQ(gift->gemReward->GetChildCount(), Orvo::GemBurst::GEM_COUNT);
    EXPECT_EQ(gift->gemReward->GetChild(0)->GetGameObject()->GetLayer(), GiftScene::UI_LAYER);
    ASSERT_TRUE(StepUntil([] { return !IsOpen(SceneID::Gift); }, 600));
    // Takes off the 10 coins set at the start: a balance of 160 means a gift of 150.
    const int amount = Orvo::Profile::Instance()->CoinAmount() - 10;
    EXPECT_TRUE(amount == 100 || amount == 150 || amount == 200) << amount;
    Seconds(1);
    EXPECT_TRUE(IsOpen(SceneID::Gameplay));
}

TEST_F(GiftSceneTest, CloseRunsItsStepsOnlyOnce) {
    GiftScene* gift = Open();
    gift->Close();
    // Called again before any frame is stepped, while the first close is still under way.
    gift->Close();
    EXPECT_TRUE(gift->Finished());
    Seconds(1);
    EXPECT_FALSE(IsOpen(SceneID::Gift));
    EXPECT_TRUE(IsOpen(SceneID::Gameplay));
}

}  // namespace
}  // namespace RewardTests
