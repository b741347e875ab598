#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "game/decoration/AssetManager.h"
#include "game/decoration/Cake.h"
#include "game/decoration/CakeSurface.h"
#include "game/decoration/CameraController.h"
#include "game/decoration/Level.h"
#include "game/gameplay/CakeBox.h"
#include "game/rewards/BoxCollection.h"
#include "game/tools/Brush.h"
#include "game/tools/PastryBag.h"
#include "game/tools/ShopData.h"
#include "game/tools/ShopManager.h"
#include "tests/game/rewards/RewardsFixture.h"

namespace RewardTests {
namespace {

using Orvo::Gameplay;

class CakeBoxTest : public RewardsTest {
protected:
    /// Plays level `level` to its win, as the bot's finger would.
    void WinLevel(int level) {
        StartRun(level);
        Game()->Play();
        PressFinger();
        // A failed ASSERT here leaves only this helper; the calling test still runs on.
        ASSERT_TRUE(StepUntil([] { return InState(Game()->winState); }, 2400));
        ReleaseFinger();
        Step(2);
    }

    /// Puts the cake in its box and waits until the box may be decorated.
    Orvo::CakeBox* Pack() {
        // PutCakeInBox returns false when no box is due, so the run must stand at a level for
        // which BoxDue holds, such as 7.
        EXPECT_TRUE(Game()->PutCakeInBox());
        EXPECT_TRUE(StepUntil([] { return InState(Game()->boxState); }, 200));
        return Game()->GetCakeBox();
    }

    /// Pipes the whole box; true once its last path is done.
    bool DecorateBox() {
        PressFinger();
        // The finger is lifted even when the 3000 steps run out, so a failure leaves no touch held
        // down.
        const bool done = StepUntil([] { return Game()->GetCakeBox()->surface->Finished(); }, 3000);
        ReleaseFinger();
        return done;
    }

    static glm::vec3 Scale(const Engine::Ref<Engine::GameObject>& go) {
        return go->GetTransform()->localScale;
    }
};

TEST(BoxRule, ABoxFollowsTheWinsOfLevelsSixTwelveAndSoOn) {
    // The level number after the win: winning level 6 raises it to 7.
    for (int won = 1; won <= 19; ++won) {
        // won = 6 asks about level 7 and expects true, won = 5 asks about level 6 and expects
        // false; from 1 to 19 only 6, 12 and 18 earn a box.
        EXPECT_EQ(Gameplay::BoxDue(won + 1), won % 6 == 0) << won;
    }
    EXPECT_FALSE(Gameplay::BoxDue(1));  // a fresh start has no win to reward
}

TEST_F(CakeBoxTest, WinningLevelSixPacksTheCakeAndLevelFiveDoesNot) {
    WinLevel(5);
    EXPECT_FALSE(Game()->PutCakeInBox());
    EXPECT_EQ(Game()->GetCakeBox(), nullptr);
    EXPECT_TRUE(Orvo::Profile::Instance()->OwnedBoxes().empty());
    NewLaunch();

    WinLevel(6);
    EXPECT_TRUE(Game()->PutCakeInBox());
    ASSERT_NE(Game()->GetCakeBox(), nullptr);
    // Owned from the start of the sequence, not upgraded.
    const std::vector<Orvo::BoxItem> owned = Orvo::Profile::Instance()->OwnedBoxes();
    EXPECT_EQ(owned, (std::vector<Orvo::BoxItem>{{"Rose", false}}));
    EXPECT_EQ(Game()->BoxItemIndex(), 0u);
}

TEST_F(CakeBoxTest, TheSeventhBoxIsTheFirstNameAgain) {
    // Level 43 means 42 wins, and 42 / 6 = 7 boxes. Six are owned already, so the new one gets
    // index 6, and 6 % 6 = 0 leads back to the first name.
    StartRun(43);
    OwnBoxes(6);
    ASSERT_TRUE(Game()->PutCakeInBox());
    const std::vector<std::string>& names = Orvo::AssetManager::Instance()->Boxes();
    ASSERT_EQ(names.size(), 6u);
    EXPECT_EQ(Orvo::Profile::Instance()->OwnedBoxes().at(6).name, names[0]);
    EXPECT_EQ(Game()->GetCakeBox()->GetGameObject()->GetName(), "Box" + names[0]);
}

TEST_F(CakeBoxTest, ThePackingSequenceDropsTheCakeInClosesTheLidAndHandsOverThePencil) {
    StartRun(7);
    Seconds(1);  // the dots are up
    Orvo::CakeBox* box = Game()->GetCakeBox();
    EXPECT_EQ(box, nullptr);
    ASSERT_TRUE(Game()->PutCakeInBox());
    box = Game()->GetCakeBox();
    Orvo::Cake* cake = Level()->GetCake();
    EXPECT_EQ(box->cap->localPosition, glm::vec3(0, 7, 0));  // the lid waits above
    ASSERT_TRUE(box->Pencil);                                // the pencil is made at once
    EXPECT_EQ(box->Pencil->GetGameObject()->GetParent(), box->GetGameObject());
    Seconds(0.55f);
    EXPECT_NEAR(cake->GetTransform()->localPosition.y, 10, 1e-3f);  // step 1: up it goes
    EXPECT_FALSE(cake->Disk()->GetGameObject()->activeSelf());
    // Now 2.05 s in, the lid has come down from 7 to 0 and the box stands at its place.
    Seconds(1.5f);
    EXPECT_EQ(box->cap->localPosition, glm::vec3(0));
    EXPECT_EQ(box->GetTransform()->localPosition, glm::vec3(0));
    ASSERT_TRUE(StepUntil([] { return InState(Game()->boxState); }, 30));
    EXPECT_FALSE(cake->GetGameObject()->activeSelf());
    // The box progress faded out with the packing.
    EXPECT_FALSE(Game()->boxProgress->GetGameObject()->activeSelf());
    // The pencil skin's brush material is in force, and the box's surface is the one played.
    const Orvo::ShopData* catalogue = Orvo::ShopManager::Instance()->Data();
    ASSERT_NE(catalogue, nullptr);
    EXPECT_EQ(catalogue->At(Orvo::ShopData::BOX_SKIN)->id, "Pencil");
    EXPECT_EQ(Orvo::Brush::GetMaterial(),
              catalogue->At(Orvo::ShopData::BOX_SKIN)->GetBrushMaterial());
    EXPECT_EQ(box->surface->GetPastryBag().Get(), box->Pencil.Get());
    Seconds(0.6f);
    EXPECT_LT(glm::distance(Game()->GetCameraController()->GetTransform()->localPosition,
                            glm::vec3(0, 4.7f, -10.5f)),
              1e-3f);
}

TEST_F(CakeBoxTest, TheDecoratedBoxSwaysAndTheOfferCannotBeDeclinedForThreeSeconds) {
    StartRun(7);
    Pack();
    EXPECT_FALSE(Shown(Game()->upgradeBoxUI.Get()));
    ASSERT_TRUE(DecorateBox());
    Step();
    EXPECT_TRUE(Shown(Game()->upgradeBoxUI.Get()));
    EXPECT_FALSE(Shown(Game()->continueButton.Get()));
    // The pencil leaves the box and rises.
    EXPECT_EQ(Game()->GetCakeBox()->Pencil->GetGameObject()->GetParent(), Game()->GetGameObject());
    float widest = 0;
    // The refusal button's scale must be exactly zero on each of these frames. The upgrade
    // button's largest scale is kept instead, since the peak of a pulse need not fall on a known
    // frame.
    for (int frame = 0; frame < 178; ++frame) {  // just under three seconds
        Step();
        EXPECT_EQ(Scale(Game()->noUpgrade), glm::vec3(0)) << frame;
        widest = std::max(widest, Scale(Game()->upgradeButton).x);
    }
    EXPECT_GT(widest, 1.09f);  // the upgrade button pulses
    Seconds(0.5f);
    EXPECT_EQ(Scale(Game()->noUpgrade), glm::vec3(1));
    // The box has turned to 10° and sways from there.
    const float yaw = Game()->GetCakeBox()->GetTransform()->GetLocalEulerAngles().y;
    EXPECT_TRUE(yaw > 350 || yaw < 10.01f) << yaw;
}

TEST_F(CakeBoxTest, TwoPressesBeforeAWatchedVideoMakeTwoEffectsAndOnlyWatchingUpgrades) {
    StartRun(7);
    Orvo::CakeBox* box = Pack();
    ASSERT_TRUE(DecorateBox());
    Step();
    const auto effects = [] {
        int n = 0;
        for (int i = 0; i < Game()->GetTransform()->GetChildCount(); ++i) {
            n += Game()->GetTransform()->GetChild(i)->GetGameObject()->GetName() == "BoxFx";
        }
        return n;
    };
    ads->outcome = Orvo::RewardedVideoState::Closed;
    Tap(Game()->upgradeButton.Get());
    Tap(Game()->upgradeButton.Get());
    EXPECT_EQ(effects(), 2);
    EXPECT_EQ(AskedPlaces(), (std::vector<std::string>{"UpgradeBox", "UpgradeBox"}));
    EXPECT_FALSE(Orvo::Profile::Instance()->OwnedBoxes()[0].upgraded);
    EXPECT_TRUE(Shown(Game()->upgradeButton.Get()));  // the offer stands
    EXPECT_TRUE(Shown(Game()->upgradeTitle.Get()));

    std::vector<Engine::MeshRenderer*> parts;
    box->GetGameObject()->GetComponentsInChildren(parts, true);
    Engine::MeshRenderer* body = parts.at(Orvo::CakeBox::BODY);
    const auto plain = body->GetMaterial();
    ads->outcome = Orvo::RewardedVideoState::Watched;
    Tap(Game()->upgradeButton.Get());
    EXPECT_TRUE(Orvo::Profile::Instance()->OwnedBoxes()[0].upgraded);
    EXPECT_TRUE(Shown(Game()->continueButton.Get()));
    EXPECT_FALSE(Shown(Game()->upgradeButton.Get()));
    EXPECT_FALSE(Shown(Game()->noUpgrade.Get()));
    EXPECT_FALSE(Shown(Game()->upgradeTitle.Get())) << "the question is answered";
    Seconds(0.9f);
    EXPECT_EQ(body->GetMaterial(), plain);  // the new look comes a second later
    Seconds(0.2f);
    EXPECT_NE(body->GetMaterial(), plain);
    EXPECT_EQ(body->GetMaterial()->GetColor(), box->upgrade->GetColor());
}

TEST_F(CakeBoxTest, TheUpgradeTurnsThePipingWithTheBoxAndLeavesEveryStrokeInPlace) {
    // The first box is Rose (a heart and a wave), the second Mint (a star and a zigzag).
    for (size_t owned : {0u, 1u}) {
        StartRun(7);
        OwnBoxes(owned);
        Orvo::CakeBox* box = Pack();
        ASSERT_TRUE(DecorateBox());
        Step();
        std::vector<Engine::MeshRenderer*> parts;
        box->GetGameObject()->GetComponentsInChildren(parts, true);
        const Engine::Transform* body = parts.at(Orvo::CakeBox::BODY)->GetTransform();
        // What shows on the face: the strokes (the guidelines went with the last path).
        std::vector<Engine::MeshRenderer*> strokes;
        box->surface->GetGameObject()->GetComponentsInChildren(strokes);
        ASSERT_EQ(strokes.size(), 2u);
        // Where each stroke sits on the body.
        const auto onBody = [body](const Engine::MeshRenderer* stroke) {
            return body->GetWorldToLocalMatrix() * stroke->GetTransform()->GetLocalToWorldMatrix();
        };
        std::vector<glm::mat4> piped;
        for (const Engine::MeshRenderer* stroke : strokes) {
            piped.push_back(onBody(stroke));
        }

        ads->outcome = Orvo::RewardedVideoState::Watched;
        Tap(Game()->upgradeButton.Get());
        for (int frame = 0; frame < 120; ++frame) {  // the delay, the turn and a little more
            Step();
            for (size_t i = 0; i < strokes.size(); ++i) {
                const glm::mat4 now = onBody(strokes[i]);
                float off = 0;
                for (int c = 0; c < 4; ++c) {
                    off = std::max(off, glm::length(now[c] - piped[i][c]));
                }
                ASSERT_LT(off, 1e-4f)
                    << box->GetGameObject()->GetName() << " stroke " << i << " frame " << frame;
                ASSERT_TRUE(strokes[i]->GetGameObject()->activeInHierarchy());
            }
        }
        // A whole turn: the box faces the way it did.
        EXPECT_GT(std::abs(glm::dot(body->GetParent()->localRotation, glm::quat(1, 0, 0, 0))),
                  0.9999f)
            << box->GetGameObject()->GetName();
        NewLaunch();
    }
}

TEST_F(CakeBoxTest, ContinuingOpensTheCollectionInPlaceOfTheLevelAndTheBoxStandsThere) {
    StartRun(7);
    Pack();
    ASSERT_TRUE(DecorateBox());
    // The refusal button stays at zero scale for about three seconds, so the tap has to wait until
    // it is up.
    Seconds(3.5f);
    Tap(Game()->noUpgrade.Get());
    Seconds(1.5f);
    EXPECT_TRUE(IsOpen(Orvo::SceneID::BoxCollection));
    // The level has gone with its scene, so the box is looked up in the collection from here on.
    EXPECT_EQ(Game(), nullptr);
    auto* collection = Screen<Orvo::BoxCollection>(Orvo::SceneID::BoxCollection);
    ASSERT_EQ(collection->ShelvedBoxes().size(), 1u);
    // Non-empty paths show that the shelved box has its surface set up too, not only its body.
    const Orvo::CakeSurface* face = collection->ShelvedBoxes()[0]->surface.Get();
    ASSERT_FALSE(face->Paths().empty());
}

TEST_F(CakeBoxTest, ABoxWithoutAFaceGoesStraightToTheShelfAndTheSetItCompletesGivesItsGift) {
    StartRun(7);
    OwnBoxes(2);
    // The third box of the run, held so that the game reads this copy without its face.
    const std::shared_ptr<Engine::Prefab> sky = Engine::Resources::LoadPrefab("Boxes/Sky");
    ASSERT_TRUE(sky);
    sky->Root()->GetComponent<Orvo::CakeBox>()->surface = nullptr;
    Engine::LogCapture log;
    EXPECT_TRUE(Game()->PutCakeInBox());
    EXPECT_EQ(Game()->GetCakeBox(), nullptr);
    ASSERT_TRUE(StepUntil([] { return IsOpen(Orvo::SceneID::BoxCollection); }, 200));
    auto* collection = Screen<Orvo::BoxCollection>(Orvo::SceneID::BoxCollection);
    ASSERT_TRUE(StepUntil([collection] { return collection->Gift().has_value(); }, 600));
    EXPECT_EQ(collection->ShelvedBoxes().size(), 3u);
    EXPECT_EQ(Orvo::Profile::Instance()->OwnedBoxes().back().name, "Sky");
    ASSERT_TRUE(collection->Gift()->skin.has_value());
    const Orvo::ShopData* catalogue = Orvo::ShopManager::Instance()->Data();
    EXPECT_TRUE(Orvo::Profile::Instance()->CharacterSkinOwned(
        catalogue->SkinId(*collection->Gift()->skin)));
    EXPECT_EQ(log.Count("Boxes/Sky"), 1);
}

}  // namespace
}  // namespace RewardTests
