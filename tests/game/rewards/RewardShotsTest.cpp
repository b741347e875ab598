// The rewards as a player meets them, drawn off-screen in the whole game started as the
// application starts it, with the autoplay bot at the controls: the cake packed into its box,
// the box decorated and offered an upgrade, the shelf with a full set, the skin and coin gifts,
// the free gift, its toast when no video fills, and the chest room (with
// FROSTING_WRITE_SCREENSHOTS set, the pictures go to docs/screens/).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Animator.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/RunSettings.h"
#include "engine/render/PngFile.h"
#include "engine/render/UIDrawList.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "game/data/Localization.h"
#include "game/data/Profile.h"
#include "game/decoration/AssetManager.h"
#include "game/decoration/CakeSurface.h"
#include "game/decoration/Path.h"
#include "game/devtools/AutoPlayer.h"
#include "game/flow/Boot.h"
#include "game/flow/GameManager.h"
#include "game/gameplay/CakeBox.h"
#include "game/gameplay/Gameplay.h"
#include "game/navigation/SceneManager.h"
#include "game/navigation/ToastOverlay.h"
#include "game/navigation/UIGlobal.h"
#include "game/rewards/BoxCollection.h"
#include "game/rewards/ChestItemView.h"
#include "game/rewards/GiftScene.h"
#include "game/rewards/UIChestRoom.h"
#include "game/screens/UIHome.h"
#include "game/services/Ads.h"
#include "game/services/LocalAdClient.h"
#include "tests/support/GlTestDisplay.h"
#include "tests/support/ScriptedAdClient.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WholeGameFixture.h"

namespace RewardTests {
namespace {

class RewardShotsTest : public TestSupport::WholeGameFixture {
protected:
    RewardShotsTest() { InstallServices(); }
    void InstallServices() override {
        auto watching = std::make_unique<TestSupport::ScriptedAdClient>();
        ads = watching.get();
        Orvo::AdClient::Set(std::move(watching));
    }

    /// Starts the game at level `level` owning `boxes` boxes, the bot playing one level.
    void Start(int level, size_t boxes, bool bot = true) {
        Engine::RuntimeOptions options;
        // The bot's runs and the player's own keep separate data (the gift pacing, the boxes).
        options.dataDir = (bot ? data : ownData).Path().string();
        options.assetsDir = std::string(FROSTING_SOURCE_DIR) + "/assets";
        runtime = std::make_unique<Engine::Runtime>(options);
        runtime->UI().SetScreenSize(SHOT_WIDTH, SHOT_HEIGHT);
        Orvo::Ads::Instance()->Init("test");
        Orvo::Profile* profile = Orvo::Profile::Instance();
        profile->SetLevel(level);
        profile->SetCoinAmount(120);
        for (size_t i = 0; i < boxes; ++i) {
            profile->UnlockBox(Orvo::AssetManager::Instance()->Boxes().at(i % 6));
        }
        Orvo::OpenFirstScene(runtime->Scenes());
        if (bot) {
            Engine::GameObject* object = runtime->Scenes().CreateObject("AutoPlayer");
            runtime->Scenes().DontDestroyOnLoad(object);
            object->AddComponent<Orvo::AutoPlayer>()->levels = 1;
        }
    }

    static Orvo::Gameplay* Game() { return Orvo::Gameplay::Instance(); }
    template <class T>
    static T* Open(Orvo::SceneID id) {
        // Gives null when the scene is not loaded, is of another type or is inactive, so it can
        // serve directly as a StepUntil condition that waits for a visible screen.
        auto* screen = dynamic_cast<T*>(Orvo::SceneManager::Instance()->GetLoadedScene(id));
        return screen && screen->GetGameObject()->activeInHierarchy() ? screen : nullptr;
    }

    TestSupport::ScriptedAdClient* ads = nullptr;
    TestSupport::TempFolder data;
    TestSupport::TempFolder ownData;
};

TEST_F(RewardShotsTest, TheThirdBoxFromPackingToTheSkinGift) {
    REQUIRE_GL_DISPLAY(display, {SHOT_WIDTH, SHOT_HEIGHT});
    ads->outcome = Orvo::RewardedVideoState::NotReady;  // the bot declines the upgrade once it may
    // Two boxes are owned already, so the one piped in this run is the third and completes a set.
    Start(18, 2);
    ASSERT_TRUE(StepUntil([] { return Game() && Game()->GetCakeBox(); }, 9000));
    Step(45);  // the cake has risen and the box slides in under it
    Shoot(*display, "screens/box-flying-in.png");
    ASSERT_TRUE(StepUntil(
        [] {
            const Orvo::CakeSurface* face = Game()->GetCakeBox()->surface.Get();
            // An index of 1 or more means the piping has moved past the first path, so the picture
            // shows some decoration on the box.
            return face && face->PathIndex() >= 1;
        },
        2000));
    Step(30);
    Shoot(*display, "screens/box-decorated.png");
    ASSERT_TRUE(StepUntil(
        [] {
            return Game()->upgradeBoxUI->activeInHierarchy() &&
                   Game()->noUpgrade->GetTransform()->localScale.x > 0.99f;
        },
        2000));
    Shoot(*display, "screens/box-upgrade-offer.png");

    Orvo::BoxCollection* shelf = nullptr;
    // The lambda stores the screen in shelf as it tests it, so the pointer is set once the wait
    // succeeds.
    ASSERT_TRUE(StepUntil(
        [&] { return (shelf = Open<Orvo::BoxCollection>(Orvo::SceneID::BoxCollection)); }, 600));
    Step(90);
    Shoot(*display, "screens/shelf-full-set.png");
    ASSERT_TRUE(StepUntil([&] { return shelf->penReward->GetGameObject()->activeSelf(); }, 600));
    Step(60);
    Shoot(*display, "screens/gift-skin.png");
    EXPECT_TRUE(shelf->Gift() && shelf->Gift()->skin);
}

TEST_F(RewardShotsTest, TheFirstBoxUpgradedWithItsPiping) {
    REQUIRE_GL_DISPLAY(display, {SHOT_WIDTH, SHOT_HEIGHT});
    Start(7, 0, false);  // level 6 won: the result screen's next button packs the cake
    ASSERT_TRUE(StepUntil([] { return Open<Orvo::UIHome>(Orvo::SceneID::Home); }, 600));
    Orvo::SceneManager::Instance()->CloseScene(Orvo::SceneID::Home);  // a tap there would play
    Step(30);
    ASSERT_TRUE(Game()->PutCakeInBox());
    ASSERT_TRUE(
        StepUntil([] { return Game()->StateManager().CurrentState() == &Game()->boxState; }, 300));
    Engine::Input::PressFinger(0, {SHOT_WIDTH / 2.0f, SHOT_HEIGHT / 2.0f});
    ASSERT_TRUE(StepUntil([] { return Game()->upgradeBoxUI->activeInHierarchy(); }, 3000));
    Engine::Input::ReleaseFinger(0);
    Game()->UpgradeBox();  // the video is watched
    Step(150);             // the new look, the whole turn and the sway after it
    Shoot(*display, "screens/box-upgraded.png");
    EXPECT_TRUE(Orvo::Profile::Instance()->OwnedBoxes().at(0).upgraded);
}

TEST_F(RewardShotsTest, TheSecondSetGivesCoinsAndTheFreeGiftScene) {
    REQUIRE_GL_DISPLAY(display, {SHOT_WIDTH, SHOT_HEIGHT});
    Start(36, 5);
    Orvo::BoxCollection* shelf = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] { return (shelf = Open<Orvo::BoxCollection>(Orvo::SceneID::BoxCollection)); }, 12000));
    ASSERT_TRUE(StepUntil([&] { return shelf->gemReward->GetGameObject()->activeSelf(); }, 600));
    Step(50);
    Shoot(*display, "screens/gift-coins.png");
    EXPECT_TRUE(shelf->Gift() && shelf->Gift()->coins == Orvo::BoxCollection::SMALL_COIN_GIFT);

    NewLaunch();
    Start(9, 0, false);  // eight levels won: the home screen offers the free gift
    Orvo::UIHome* home = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (home = Open<Orvo::UIHome>(Orvo::SceneID::Home)); }, 600));
    Step(40);
    ASSERT_TRUE(home->giftButton->activeInHierarchy());
    Shoot(*display, "screens/home-gift.png");
    home->Gift();
    Orvo::GiftScene* gift = nullptr;
    ASSERT_TRUE(
        StepUntil([&] { return (gift = Open<Orvo::GiftScene>(Orvo::SceneID::Gift)); }, 1200));
    Step(40);
    Shoot(*display, "screens/gift-scene.png");
}

TEST_F(RewardShotsTest, TheChestRoomAtTheStartAfterASkinAndWithTheVideoOffer) {
    REQUIRE_GL_DISPLAY(display, {SHOT_WIDTH, SHOT_HEIGHT});
    Start(22, 0, false);
    ASSERT_TRUE(StepUntil([] { return Open<Orvo::UIHome>(Orvo::SceneID::Home); }, 600));
    Orvo::SceneManager* manager = Orvo::SceneManager::Instance();
    // The keys are set before the room opens, since the room takes its count from the profile.
    // Home and gameplay are closed first to leave the room alone on screen.
    const auto visit = [&]() -> Orvo::UIChestRoom* {
        Orvo::Profile::Instance()->SetKeyAmount(3);
        manager->CloseScene(Orvo::SceneID::Home);
        manager->CloseScene(Orvo::SceneID::Gameplay);
        manager->OpenScene(Orvo::SceneID::ChestRoom, {}, Orvo::SceneOpenType::Additive);
        Orvo::UIChestRoom* room = nullptr;
        EXPECT_TRUE(StepUntil(
            [&] { return (room = Open<Orvo::UIChestRoom>(Orvo::SceneID::ChestRoom)); }, 600));
        Step(40);
        return room;
    };
    const auto openChests = [&](Orvo::UIChestRoom& room, int count) {
        for (int i = 0; i < count; ++i) {
            // Stepping by four through nine chests visits each one once before repeating, because
            // 4 and 9 share no factor. A count of three opens chests 0, 4 and 8. The chests are
            // opened by direct calls, with no tap.
            room.chestArray[static_cast<size_t>(i * 4 % 9)]->Open();
            Step(20);
        }
        Step(10);
    };
    Orvo::UIChestRoom* room = visit();
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(room->rewardItem.IsSkin());
    Shoot(*display, "screens/chest-room.png");
    room->special1ads = true;
    // The count follows the order of opening and not the place in the array, so the skin appears
    // in chest 8, the third one opened.
    room->openCountToSpecial1 = 3;
    openChests(*room, 3);
    Shoot(*display, "screens/chest-room-skin.png");
    EXPECT_TRUE(Orvo::Profile::Instance()->CharacterSkinOwned(room->rewardItem.skinId));

    room->Close();
    // Gameplay was closed for the visit, and the test expects the home screen after leaving the
    // room.
    ASSERT_TRUE(StepUntil([&] { return Open<Orvo::UIHome>(Orvo::SceneID::Home); }, 900));
    // Set before the second visit, because the best reward is chosen when the room opens. On level
    // 16 it is 150 coins.
    Orvo::Profile::Instance()->SetLevel(16);
    room = visit();
    ASSERT_NE(room, nullptr);
    // Three chests use up all the keys, which brings up the video offer for the last picture.
    openChests(*room, 3);
    Step(30);
    EXPECT_TRUE(room->watchAdsGroup->activeInHierarchy());
    Shoot(*display, "screens/chest-room-video.png");
}

TEST_F(RewardShotsTest, WithNoVideoOpeningTheGiftSaysSoOnScreen) {
    REQUIRE_GL_DISPLAY(display, {SHOT_WIDTH, SHOT_HEIGHT});
    Engine::RunSettings::Set(Orvo::LocalAdClient::SETTING, "nofill");
    Orvo::AdClient::Set(std::make_unique<Orvo::LocalAdClient>());
    Start(9, 0, false);
    Orvo::UIHome* home = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (home = Open<Orvo::UIHome>(Orvo::SceneID::Home)); }, 600));
    Step(40);
    home->Gift();
    Orvo::GiftScene* gift = nullptr;
    ASSERT_TRUE(
        StepUntil([&] { return (gift = Open<Orvo::GiftScene>(Orvo::SceneID::Gift)); }, 1200));
    Step(40);
    glm::vec2 corners[4];
    gift->openButton->GetGameObject()->GetComponent<Engine::RectTransform>()->GetScreenCorners(
        corners);
    Engine::Input::PressFinger(0, (corners[0] + corners[2]) * 0.5f);
    Step();
    Engine::Input::ReleaseFinger(0);
    Step(30);

    const std::string& message = Orvo::Localization::Instance()->Get(Orvo::Ads::FAIL_MESSAGE_KEY);
    ASSERT_FALSE(message.empty());
    EXPECT_EQ(Orvo::SceneManager::Instance()->toasts->Shown(), message);
    const Engine::Texture frame = Shoot(*display, "screens/toast-no-video.png");
    // The dark pill near the bottom, inside its left end (canvas x 110 of 1080, 260 up).
    constexpr float K = SHOT_WIDTH / 1080.0f;
    EXPECT_LT(TestSupport::Brightness(frame, static_cast<int>(110 * K), static_cast<int>(260 * K)),
              0.2f);
}

}  // namespace
}  // namespace RewardTests
