/*
 * Checks the promotion tile on the home screen together with the manager that supplies its list
 * and its video player. A test calls the manager's Init, opens the home screen and reads the
 * tile's state, the logged events and the address handed to the device. Two tests write their own
 * list into the manager's folder, and that file and its stored version must be in place before
 * Init. The player belongs to the manager rather than to the view, so playback and rotation are
 * followed across visits to the screen.
 */
#include "game/screens/MiniXPromoView.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Device.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "game/data/Config.h"
#include "game/data/PlayerSettings.h"
#include "game/services/Analytics.h"
#include "game/services/MiniXPromoManager.h"
#include "tests/game/screens/ScreenFixture.h"

namespace ScreenTests {
namespace {

using Orvo::MiniXPromoManager;
using Orvo::MiniXPromoView;
using Orvo::SceneID;

/// The home screen with the cross-promotion enabled from the first run on.
class MiniXPromoViewTest : public ScreenFixture {
protected:
    // Runs after the base fixture is built and before a test body opens the home screen, so the
    // view never starts under another start hour.
    MiniXPromoViewTest() { Orvo::Config::Instance()->SetMiniXPromoStartHour(0); }

    MiniXPromoView* OpenHome() {
        manager->OpenScene(SceneID::Home);
        StepSeconds(0.7f);
        return runtime.FindObjectOfType<MiniXPromoView>();
    }
    /// The "id" of each logged event named `name`.
    std::vector<std::string> Ids(const std::string& name) const {
        // Keeps the logging order, which the rotation test relies on. An event with a second
        // parameter is left out, so a comparison with the expected ids also fails if extra data is
        // attached.
        std::vector<std::string> ids;
        for (const auto& e : Orvo::Analytics::Instance()->QueuedAnalyticsEvents()) {
            if (e.name == name && e.parameters.size() == 1 && e.parameters[0].name == "id") {
                ids.push_back(e.parameters[0].value);
            }
        }
        return ids;
    }
};

TEST_F(MiniXPromoViewTest, TheTileShowsOnlyOnceAVideoIsPrepared) {
    MiniXPromoView* view = OpenHome();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->popup->GetGameObject()->activeSelf()) << "no list yet";
    EXPECT_FALSE(view->Play());

    // The remote configuration's completion step comes in while the screen is up.
    MiniXPromoManager::Instance()->Init("", 0);
    // A single frame has to be enough: the view that is already open picks up the prepared video
    // without being reopened.
    Step();
    EXPECT_TRUE(view->popup->GetGameObject()->activeSelf());
    EXPECT_TRUE(view->Playing());
    EXPECT_EQ(view->title->GetText(), "Sprinkle Town");
    EXPECT_EQ(view->incentiveText->GetText(), "Build a candy town. Free!");
    // The tile draws the manager's player directly, so both must hold the same texture.
    EXPECT_EQ(view->rawImage->GetTexture(), MiniXPromoManager::Instance()->Player()->GetTexture());
    EXPECT_EQ(view->popup->sizeDelta, glm::vec2(584, 660));
    EXPECT_EQ(Ids("mini_cross_show"), std::vector<std::string>{"sprinkletown"});
}

TEST_F(MiniXPromoViewTest, ATapOnTheTileOpensTheStorePageWithoutStartingTheLevel) {
    MiniXPromoManager::Instance()->Init("", 0);
    MiniXPromoView* view = OpenHome();
    ASSERT_TRUE(view->Playing());
    Tap(view->popup->GetGameObject());
    // The recording device only stores the address and reports success, so no store page opens
    // while the test runs.
    EXPECT_EQ(device->opened,
              std::vector<std::string>{"market://details?id=com.orvo.sprinkletown"});
    EXPECT_EQ(Ids("mini_cross_clicked"), std::vector<std::string>{"sprinkletown"});
    // A tap that fell through to the background would start the level and close this screen.
    EXPECT_TRUE(IsOpen(SceneID::Home));
}

TEST_F(MiniXPromoViewTest, ClosingTheScreenStopsTheVideoAndTheNextVisitShowsTheNextGame) {
    MiniXPromoManager* xpromo = MiniXPromoManager::Instance();
    xpromo->Init("", 0);
    MiniXPromoView* view = OpenHome();
    ASSERT_TRUE(view->Playing());
    TapAt({540, 1000});  // away from the tile: the level starts and the screen closes
    StepSeconds(0.6f);
    EXPECT_FALSE(IsOpen(SceneID::Home));
    // The player outlives the screen, so it would go on playing if closing did not stop it.
    EXPECT_FALSE(xpromo->Player()->isPlaying());

    view = OpenHome();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->Playing());
    EXPECT_EQ(view->title->GetText(), "Donut Drop");
    // One event per visit, in order. The extra parentheses keep the macro from splitting the list
    // at its comma.
    EXPECT_EQ(Ids("mini_cross_show"), (std::vector<std::string>{"sprinkletown", "donutdrop"}));
}

TEST_F(MiniXPromoViewTest, AShippedClipThatIsMissingIsSkippedWithOneLineAndTheNextOneShows) {
    const auto folder = MiniXPromoManager::Folder();
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(Engine::AtomicFile::Write(folder / "Config.json", R"({"items": [
        {"id": "gone", "title": "Gone", "file": "Gone"},
        {"id": "donutdrop", "title": "Donut Drop", "file": "DonutDrop"}]})"));
    Orvo::PlayerSettings::Get().SetInt(MiniXPromoManager::CONFIG_VERSION_KEY, 3);
    // Capturing starts before Init so that the line about the missing clip is counted whichever
    // step logs it.
    Engine::LogCapture log;
    MiniXPromoManager::Instance()->Init("", 0);
    MiniXPromoView* view = OpenHome();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->Playing());
    EXPECT_EQ(view->title->GetText(), "Donut Drop");
    EXPECT_EQ(log.Count("XPromo/Mini/Gone"), 1);
    const size_t lines = log.Lines().size();
    // Ten seconds of frames, long enough to expose a retry that logs each time.
    Step(600);
    EXPECT_EQ(log.Lines().size(), lines) << "nothing is logged frame after frame";

    // In the list of two, the turn after "donutdrop" falls to "gone" and then comes back to
    // "donutdrop", without a second log line.
    view->Stop();  // the next rotation passes the bad item by
    Step(60);
    EXPECT_EQ(log.Count("XPromo/Mini/Gone"), 1);
    EXPECT_EQ(MiniXPromoManager::Instance()->ShowingOne()->id, "donutdrop");
}

// The address comes from a downloaded list: the phone's own check refuses what is not a web or
// store address.
TEST_F(MiniXPromoViewTest, AStoreAddressThatIsNotAWebOrStoreLinkIsNeverOpened) {
    // The recording device accepts every address and so could not show a refusal. It is replaced
    // here, so the fixture's `device` pointer must not be used afterwards.
    Engine::Device::Set(nullptr);  // the real desktop device
    const auto folder = MiniXPromoManager::Folder();
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(Engine::AtomicFile::Write(
        folder / "Config.json",
        R"({"items": [{"id": "odd", "storeUrl": "file:///etc/passwd", "file": "DonutDrop"}]})"));
    Orvo::PlayerSettings::Get().SetInt(MiniXPromoManager::CONFIG_VERSION_KEY, 3);
    MiniXPromoManager::Instance()->Init("", 0);
    MiniXPromoView* view = OpenHome();
    ASSERT_TRUE(view->Playing());
    // Started only now, so that nothing logged while the list loaded or the screen opened is
    // counted.
    Engine::LogCapture log;
    view->Click();
    EXPECT_EQ(log.Count("DEVICE: refused to open \"file:///etc/passwd\""), 1);
}

}  // namespace
}  // namespace ScreenTests
