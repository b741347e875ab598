// The game when the phone sends it away: the ads hear of it, and a change not yet written is
// written at once, since no frame may follow before the system ends the process.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/sdl/SdlEvents.h"
#include "game/data/Profile.h"
#include "game/services/AdClient.h"
#include "tests/support/GameplayFixture.h"
#include "tests/support/ScriptedAdClient.h"

namespace GameplayTests {
namespace {

void Send(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    Engine::DispatchSdlEvent(event);
}

class AppLifecycleTest : public GameplayTest {
protected:
    AppLifecycleTest() { InstallServices(); }
    void InstallServices() override {
        auto scripted = std::make_unique<TestSupport::ScriptedAdClient>();
        client = scripted.get();
        Orvo::AdClient::Set(std::move(scripted));
    }
    TestSupport::ScriptedAdClient* client = nullptr;
};

TEST_F(AppLifecycleTest, GoingAwayWritesTheProfileAtOnceAndTellsTheAds) {
    for (const Uint32 away : {Uint32(SDL_APP_WILLENTERBACKGROUND), Uint32(SDL_APP_TERMINATING)}) {
        StartRuntime(3);
        Step(2);  // the start-up's own writes are done
        const int coins = 100 + static_cast<int>(away % 1000);
        Orvo::Profile::Instance()->SetCoinAmount(coins);
        ASSERT_TRUE(Orvo::Profile::Instance()->IsSavePending());
        Send(away);
        EXPECT_FALSE(Orvo::Profile::Instance()->IsSavePending()) << away;
        EXPECT_EQ(client->calls.back(), "pause");

        // What the next launch reads is what was written then.
        NewLaunch();
        StartRuntime(3);
        EXPECT_EQ(Orvo::Profile::Instance()->CoinAmount(), coins) << away;
        NewLaunch();
    }
}

TEST_F(AppLifecycleTest, TheForegroundResumesTheAds) {
    StartRuntime(3);
    Send(SDL_APP_WILLENTERBACKGROUND);
    Send(SDL_APP_DIDENTERFOREGROUND);
    const std::vector<std::string> last(client->calls.end() - 2, client->calls.end());
    EXPECT_EQ(last, (std::vector<std::string>{"pause", "resume"}));
}

}  // namespace
}  // namespace GameplayTests
