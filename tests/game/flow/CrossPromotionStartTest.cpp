// The cross-promotion as the game starts it: from the remote configuration's completion step
// to the clip on the home screen.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "engine/platform/AtomicFile.h"
#include "engine/ui/Text.h"
#include "game/flow/Boot.h"
#include "game/flow/GameManager.h"
#include "game/screens/MiniXPromoView.h"
#include "game/screens/ScreenBuilders.h"
#include "game/services/MiniXPromoManager.h"
#include "tests/support/GameplayFixture.h"
#include "tests/support/LoopbackHttpServer.h"

namespace GameplayTests {
namespace {

using Orvo::MiniXPromoManager;
using Orvo::MiniXPromoView;

// Tests write remote_config.json into the data folder before StartGame, so the configuration is
// already in place when the first scene opens.
class CrossPromotionStartTest : public GameplayTest {
protected:
    // The screen builders are registered before the first scene opens, so the home screen can be
    // built when the flow reaches it.
    void StartGame() {
        Orvo::RegisterScreenBuilders();
        Engine::RuntimeOptions options;
        options.assetsDir = std::string(FROSTING_SOURCE_DIR) + "/assets";
        options.dataDir = data.Path().string();
        runtime = std::make_unique<Engine::Runtime>(options);
        Orvo::OpenFirstScene(runtime->Scenes());
    }
    // Starts the game again over the same data folder, so what the first start cached there is
    // what the second one finds.
    void Restart() {
        NewLaunch();
        StartGame();
    }
    // A failed ASSERT in a void helper leaves just the helper: the calling test is marked failed
    // but runs on.
    void WriteRemoteConfig(const std::string& json) {
        ASSERT_TRUE(Engine::AtomicFile::Write(data / "remote_config.json", json));
    }
    MiniXPromoView* View() const { return runtime->Scenes().FindObjectOfType<MiniXPromoView>(); }
    /// Steps (giving downloads real time) until the home screen's tile plays; false after 20 s.
    bool TilePlays() {
        // The limit is real time rather than a frame count, because a download's length does not
        // depend on how many frames are stepped. A steady clock keeps a change of the system time
        // from moving the deadline.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            // The view is looked up anew on each pass, since it is null until the home screen
            // exists.
            if (MiniXPromoView* view = View(); view && view->Playing()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        return false;
    }
};

// The written file leaves out mini_xpromo_start_hour, so what is tested is the default for a
// missing key.
TEST_F(CrossPromotionStartTest, ByDefaultTheFeatureStaysOff) {
    WriteRemoteConfig(R"({"games_for_rating": 20})");
    StartGame();
    Step(300);
    ASSERT_NE(View(), nullptr) << "the home screen is up";
    EXPECT_FALSE(View()->Playing());
    // A null manager is a stronger result than a tile that does not play: the feature's service
    // was not even brought up in 300 frames.
    EXPECT_EQ(MiniXPromoManager::Existing(), nullptr);
}

// No list address is configured here, so the title has to come from the list among the shipped
// assets.
TEST_F(CrossPromotionStartTest, AStartHourOfZeroPlaysTheShippedListsFirstClip) {
    WriteRemoteConfig(R"({"mini_xpromo_start_hour": 0})");
    StartGame();
    ASSERT_TRUE(TilePlays());
    EXPECT_EQ(View()->title->GetText(), "Sprinkle Town");
}

TEST_F(CrossPromotionStartTest, ANewerListIsDownloadedOnceAndShownFromTheCacheNextTime) {
    TestSupport::LoopbackHttpServer server;
    TestSupport::LoopbackResponse list;
    // The list is joined from pieces because videoUrl must hold the address of the server created
    // above.
    list.body = R"({"items": [{"id": "tiny", "packageName": "com.example.tiny",
        "storeUrl": "https://example.com/tiny", "file": "tiny.mp4", "videoUrl": ")" +
                server.Url("/tiny.mp4") +
                R"(", "title": "Tiny Game", "incentiveText": "Try it", "version": 1}]})";
    server.Route("/list.json", list);
    TestSupport::LoopbackResponse video;
    // A real clip is served, since TilePlays waits for actual playback.
    video.body =
        *Engine::ReadFile(std::string(FROSTING_SOURCE_DIR) + "/tests/fixtures/video/tiny.mp4");
    server.Route("/tiny.mp4", video);
    WriteRemoteConfig(R"({"mini_xpromo_start_hour": 0, "mini_xpromo_config_version": 3,
                          "mini_xpromo_config_url": ")" +
                      server.Url("/list.json") + R"("})");
    // Both routes and the configuration are set before this start, as the requests may come at any
    // frame after it.
    StartGame();
    ASSERT_TRUE(TilePlays());
    EXPECT_EQ(View()->title->GetText(), "Tiny Game");
    // One request for the list and one for the video; a repeated download would make it three or
    // more.
    EXPECT_EQ(server.RequestCount(), 2);

    Restart();
    ASSERT_TRUE(TilePlays());
    EXPECT_EQ(View()->title->GetText(), "Tiny Game");
    EXPECT_EQ(server.RequestCount(), 2) << "the cached list and video serve the second start";
}

}  // namespace
}  // namespace GameplayTests
