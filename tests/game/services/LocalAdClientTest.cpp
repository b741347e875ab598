#include "game/services/LocalAdClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/RunSettings.h"
#include "tests/game/data/DataFixture.h"
#include "tests/support/AdEventLog.h"

namespace {

using Orvo::LocalAdClient;

constexpr float FILL_RATE = 0.2f;
constexpr int LOADS = 200;
/// Misses in a row after which the delay has reached its cap: 2, 4, … 64 s.
constexpr size_t CAPPED_MISSES = 7;

/// The house network at a low fill rate over the seeded stream, whose draws (one a load) the
/// test reads ahead, and a presenter whose player watches each ad to its end at once.
class LocalAdClientTest : public TestSupport::DataFixture {
protected:
    LocalAdClientTest() {
        Engine::RunSettings::Set(LocalAdClient::SETTING, "fill:" + std::to_string(FILL_RATE));
        // A stream whose first loads miss until the delay reaches its cap, then fill soon
        // again, so the test runs a few minutes of game time.
        uint64_t seed = 0;
        size_t first = 0;
        do {
            Engine::Random::InitState(++seed);
            fills.clear();
            for (int i = 0; i < LOADS; ++i) {
                fills.push_back(Engine::Random::value() < FILL_RATE);
            }
            first = FillFrom(0);
        } while (first < CAPPED_MISSES || first > CAPPED_MISSES + 1 ||
                 FillFrom(first + 1) > first + 4);
        Engine::Random::InitState(seed);
        LocalAdClient::SetPresenter([](const Orvo::HouseAd&, bool, Orvo::AdShowCallbacks c) {
            c.opened();
            c.ended();
            c.closed();
        });
        client = std::make_unique<LocalAdClient>();
        client->SetListener(&log);
    }

    /// The first load from `load` on that fills.
    size_t FillFrom(size_t load) const {
        return static_cast<size_t>(std::find(fills.begin() + load, fills.end(), true) -
                                   fills.begin());
    }
    /// Seconds from a load until a video is ready: each miss waits its retry delay, which
    /// starts again from the first one after a fill.
    float ExpectedWait() {
        float wait = LocalAdClient::LOAD_SECONDS;
        for (float delay = LocalAdClient::RETRY_SECONDS; !fills.at(nextLoad++);
             delay = std::min(delay * 2, LocalAdClient::MAX_RETRY_SECONDS)) {
            wait += delay + LocalAdClient::LOAD_SECONDS;
        }
        return wait;
    }
    /// Steps until a video is ready; the seconds that took (or a large value when none came).
    float SecondsUntilReady(float limit) {
        int frames = 0;
        for (; !client->IsRewardedVideoAvailable() && frames < limit * 60; ++frames) {
            Step();
        }
        return static_cast<float>(frames * Engine::Time::HEADLESS_FRAME);
    }

    std::vector<bool> fills;
    size_t nextLoad = 0;
    TestSupport::AdEventLog log;
    std::unique_ptr<LocalAdClient> client;
};

TEST_F(LocalAdClientTest, AMissedFillLoadsAgainAfterADelayThatDoublesUpToACap) {
    const float wait = ExpectedWait();
    client->Init("house");
    Step();
    client->ShowRewardedVideo();
    // Each delayed step may end up to a frame late.
    const float slack = static_cast<float>(nextLoad) * 2.0f / 60.0f;
    EXPECT_NEAR(SecondsUntilReady(wait + 10), wait, slack);
    EXPECT_EQ(log.events, std::vector<std::string>{"show failed"});

    log.events.clear();
    client->ShowRewardedVideo();
    EXPECT_EQ(log.events, (std::vector<std::string>{"opened", "ended", "rewarded", "closed"}));
    EXPECT_FALSE(client->IsRewardedVideoAvailable());
    const size_t loadsBefore = nextLoad;
    const float again = ExpectedWait();
    EXPECT_NEAR(SecondsUntilReady(again + 10), again,
                static_cast<float>(nextLoad - loadsBefore) * 2.0f / 60.0f)
        << "the delay starts over after a fill";
}

}  // namespace
