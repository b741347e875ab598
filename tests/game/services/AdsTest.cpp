/*
 * Drives the ads service against a scripted ad client and checks the outcome handed to the caller,
 * the analytics events, the toasts and the covering overlay. A test usually calls Init, sets the
 * client's flags and makes a request; the client answers through its listener, and the service
 * turns that into one outcome. Events are read from the analytics queue, which reading leaves as
 * it is, while reading the toasts empties theirs. Tests of a video that stays open swap in a
 * client that closes only on demand.
 */
#include "game/services/Ads.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Device.h"
#include "game/data/Config.h"
#include "game/data/Localization.h"
#include "game/data/Profile.h"
#include "game/services/Analytics.h"
#include "tests/game/data/DataFixture.h"
#include "tests/support/ScriptedAdClient.h"

namespace {

using Orvo::Ads;
using Orvo::RewardedVideoState;
using State = RewardedVideoState;

/// Ads over a scripted client; analytics is not ready, so every event waits in its queue in
/// order, where the tests read it.
class AdsTest : public TestSupport::DataFixture {
protected:
    // The client is installed and the overlay's counters connected before a test starts the
    // service. AdClient takes ownership, so `client` is only a borrowed pointer. With the load
    // delay at zero, Init asks for the first interstitial at once.
    AdsTest() {
        auto scripted = std::make_unique<TestSupport::ScriptedAdClient>();
        client = scripted.get();
        Orvo::AdClient::Set(std::move(scripted));
        Ads::SetOverlay({[this] { ++overlayShown; }, [this] { ++overlayHidden; }});
        ads = Ads::Instance();
        ads->interstitialLoadDelayTime = 0;
    }

    /// The events logged so far, "name" or "name place=value".
    static std::vector<std::string> Events() {
        std::vector<std::string> out;
        for (const auto& e : Orvo::Analytics::Instance()->QueuedAnalyticsEvents()) {
            std::string line = e.name;
            for (const auto& p : e.parameters) {
                // Parameters are appended in their stored order, as in "ad_rw_clicked place=Shop".
                line += " " + p.name + "=" + p.value;
            }
            out.push_back(line);
        }
        return out;
    }
    // Popping removes the messages, so a second call returns only those that came since the first.
    static std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        for (std::string t; Engine::Device::Get().PopToast(t);) {
            out.push_back(t);
        }
        return out;
    }

    /// A request whose outcomes are collected in `outcomes`.
    void Request(const char* place) {
        // The callback writes into the fixture, and appending rather than overwriting lets a test
        // notice a request that is answered twice.
        ads->ShowRewardedVideo(place, [this](State s) { outcomes.push_back(s); });
    }

    // Refers to the client made in the constructor. A test that installs a HeldClient has to work
    // through its own pointer instead.
    TestSupport::ScriptedAdClient* client = nullptr;
    Ads* ads = nullptr;
    std::vector<State> outcomes;
    int overlayShown = 0;
    int overlayHidden = 0;
};

TEST_F(AdsTest, StartSubscribesSetsTheUserAndPreloadsAnInterstitial) {
    ads->Init("key-9");
    EXPECT_TRUE(ads->Initialized());
    // The order is part of the check: the user is set before the client is initialised, and
    // validation follows.
    EXPECT_EQ(client->calls, (std::vector<std::string>{"user ad-id-1", "init key-9", "validate"}));
    EXPECT_EQ(client->interstitialLoads, 1);
    EXPECT_TRUE(ads->RequestingInterstitial());
    ads->Init("again");
    EXPECT_EQ(client->interstitialLoads, 1) << "Init runs once";
}

TEST_F(AdsTest, TheFirstInterstitialLoadWaitsItsDelayInGameTime) {
    ads->interstitialLoadDelayTime = 3;
    ads->Init("k");
    // At 60 steps a second, 174 steps are 2.9 seconds, just under the delay of 3. The 12 below
    // bring it to 186 steps, or 3.1 seconds.
    Step(174);  // 2.9 s
    EXPECT_EQ(client->interstitialLoads, 0);
    Step(12);
    EXPECT_EQ(client->interstitialLoads, 1);
}

TEST_F(AdsTest, EachOutcomeReachesTheCallerOnceWithItsEvents) {
    struct Case {
        State outcome;
        std::vector<std::string> events;
        std::vector<std::string> toasts;
    };
    const std::string fail = Orvo::Localization::Instance()->Get(Ads::FAIL_MESSAGE_KEY);
    const std::string closedEarly = Orvo::Localization::Instance()->Get(Ads::CLOSED_EARLY_KEY);
    ASSERT_FALSE(fail.empty());
    ASSERT_FALSE(closedEarly.empty());
    const Case cases[] = {
        {State::Watched,
         {"ad_rw_clicked place=Shop", "ad_rw_shown place=Shop", "ad_rw_watched place=Shop"},
         {}},
        {State::Closed, {"ad_rw_clicked place=Shop", "ad_rw_shown place=Shop"}, {closedEarly}},
        {State::Failed, {"ad_rw_clicked place=Shop", "ad_rw_show_failed"}, {fail}},
        {State::NotReady, {"ad_rw_clicked place=Shop", "ad_rw_not_available"}, {fail}},
    };
    ads->Init("k");
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        // A marker between the cases. It is logged before the count is taken, so it stays out of
        // the events compared below.
        Orvo::Analytics::Instance()->LogEvent("-");
        const size_t before = Events().size();
        outcomes.clear();
        // Outcomes and counters are reset for each case, because the fixture and the service live
        // on through the whole loop.
        overlayShown = overlayHidden = 0;
        client->outcome = c.outcome;
        Request("Shop");
        EXPECT_EQ(outcomes, std::vector<State>{c.outcome});
        // One copy is kept because both ends of the range must come from the same vector, and
        // Events returns a new one on each call. Skipping `before` entries leaves those of this
        // case.
        const std::vector<std::string> all = Events();
        EXPECT_EQ(std::vector<std::string>(all.begin() + before, all.end()), c.events);
        EXPECT_EQ(Toasts(), c.toasts);
        // Hiding more often than showing is allowed; fewer hides would leave the cover on the
        // screen.
        EXPECT_GE(overlayHidden, overlayShown) << "the cover never stays up";
        EXPECT_FALSE(ads->RequestOpen());
    }
}

TEST_F(AdsTest, OpeningAVideoNotesTheLevelItWasWatchedAt) {
    Orvo::Profile::Instance()->SetLevel(14);
    ads->Init("k");
    Request("gameplay_skip");
    EXPECT_EQ(Orvo::Profile::Instance()->RWLevel(), 14);
}

TEST_F(AdsTest, BeforeInitEveryRequestIsNotReadyWhateverTheSetting) {
    // Everything the interstitial fallback needs is in place, so the missing Init alone accounts
    // for the refusal.
    Orvo::Config::Instance()->SetInterstitialAsRewadedVideo(true);
    client->interstitialReady = true;
    Request("RandomGift");
    EXPECT_EQ(outcomes, std::vector<State>{State::NotReady});
    EXPECT_EQ(Toasts(),
              std::vector<std::string>{Orvo::Localization::Instance()->Get(Ads::FAIL_MESSAGE_KEY)});
    EXPECT_EQ(overlayShown, 0);
}

/// A client that leaves its rewarded show open until the test closes it.
class HeldClient : public TestSupport::ScriptedAdClient {
public:
    // Reports the opening but neither a reward nor a close, which keeps the request open after the
    // call returns. The listener must be set by then; the tests call Init first.
    void ShowRewardedVideo() override { listener->OnRewardedVideoAdOpened(); }
    void Close() { listener->OnRewardedVideoAdClosed(); }
};

TEST_F(AdsTest, OneRequestAtATimeEvenFromInsideAFinishingCallback) {
    auto held = std::make_unique<HeldClient>();
    HeldClient* heldClient = held.get();
    Orvo::AdClient::Set(std::move(held));
    ads->Init("k");
    Request("UpgradeBox");
    Request("get_key");  // a second tap while the first video runs
    // This outcome belongs to the second request, which is turned away at once with Closed. The
    // first is still waiting and gets its own Closed from the call to Close below, which makes
    // two.
    EXPECT_EQ(outcomes, std::vector<State>{State::Closed});
    EXPECT_TRUE(ads->RequestOpen()) << "the open request goes on untouched";
    heldClient->Close();
    EXPECT_EQ(outcomes, (std::vector<State>{State::Closed, State::Closed}));
    EXPECT_FALSE(ads->RequestOpen());

    // The finishing request's callback asks for another video: it is still open meanwhile.
    std::vector<State> nested;
    // The inner request is made from within the outer one's callback, while the outer still counts
    // as open, so it is refused like a second tap. Capturing `nested` by reference works because
    // both callbacks run before the test ends.
    ads->ShowRewardedVideo("Shop", [&](State) {
        ads->ShowRewardedVideo("Shop", [&](State inner) { nested.push_back(inner); });
    });
    heldClient->Close();
    EXPECT_EQ(nested, std::vector<State>{State::Closed});
    EXPECT_FALSE(ads->RequestOpen());
}

TEST_F(AdsTest, AVideoClosedBeforeItsRewardSaysSoOnce) {
    auto held = std::make_unique<HeldClient>();
    HeldClient* heldClient = held.get();
    Orvo::AdClient::Set(std::move(held));
    ads->Init("k");
    Request("get_key");
    EXPECT_EQ(Toasts(), std::vector<std::string>{}) << "nothing while the video runs";
    heldClient->Close();
    heldClient->Close();  // a stray second close answers no request
    EXPECT_EQ(Toasts(),
              std::vector<std::string>{Orvo::Localization::Instance()->Get(Ads::CLOSED_EARLY_KEY)});
}

TEST_F(AdsTest, WithTheFallbackAReadyInterstitialStandsInForAMissingVideo) {
    Orvo::Config::Instance()->SetInterstitialAsRewadedVideo(true);
    ads->Init("k");
    // Completes the load that Init began, so an interstitial is ready when the rewarded video
    // turns out to be missing.
    client->FinishLoad(true);
    client->rewardedAvailable = false;
    const size_t before = Events().size();
    Request("Shop");
    EXPECT_EQ(outcomes, std::vector<State>{State::Watched});
    const std::vector<std::string> all = Events();
    EXPECT_EQ(std::vector<std::string>(all.begin() + before, all.end()),
              (std::vector<std::string>{"ad_rw_clicked place=Shop", "fs_as_rw_shown place=Shop",
                                        "fs_as_rw_watched place=Shop"}));
    // One load came from Init and one from the close of the interstitial that was shown.
    EXPECT_EQ(client->interstitialLoads, 2) << "the close preloads the next one";

    // A fallback that fails to show: the caller gets Failed and no new load starts.
    client->FinishLoad(true);
    client->interstitialShows = false;
    outcomes.clear();
    Request("Shop");
    EXPECT_EQ(outcomes, std::vector<State>{State::Failed});
    const std::vector<std::string> tail = Events();
    // Only the last two events matter here; the earlier ones belong to the first request and to
    // the start of this one.
    EXPECT_EQ(std::vector<std::string>(tail.end() - 2, tail.end()),
              (std::vector<std::string>{"ad_fs_show_failed", "fs_as_rw_failed"}));
    EXPECT_EQ(client->interstitialLoads, 2);
}

TEST_F(AdsTest, ThreeFailedInterstitialLoadsInARowAndNoMore) {
    ads->Init("k");
    // Init starts load 1, and the first two failures start loads 2 and 3. The third failure starts
    // none and leaves the state at LoadFailed.
    client->FinishLoad(false);
    client->FinishLoad(false);
    EXPECT_EQ(client->interstitialLoads, 3);
    client->FinishLoad(false);
    EXPECT_EQ(client->interstitialLoads, 3);
    EXPECT_FALSE(ads->RequestingInterstitial());
    EXPECT_EQ(ads->GetInterstitialState(), Orvo::InterstitialState::LoadFailed);
}

TEST_F(AdsTest, InterstitialsCallBackAtOnceAndPausesReachTheClient) {
    bool finished = false;
    // Init has not been called, yet the caller must still be called back before this returns, or a
    // game waiting on it would hang.
    ads->ShowInterstitial([&] { finished = true; });
    EXPECT_TRUE(finished);
    ads->OnApplicationPause(true);
    ads->OnApplicationPause(false);
    EXPECT_EQ(client->calls, (std::vector<std::string>{"pause", "resume"}));
}

}  // namespace
