/*
 * Runs the local ad client and its full-screen ad over the real screens and checks the events it
 * raises, when the ad may be closed, its countdown and that it takes all input. A test picks a
 * setting, loads through Network, shows a rewarded video and steps time, while the log collects
 * the events in order. The ad on show is found through the static AdScreen::Showing, which is null
 * when none runs.
 */
#include "game/screens/AdScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/RunSettings.h"
#include "engine/ui/Button.h"
#include "game/navigation/UIGlobal.h"
#include "game/screens/UIHome.h"
#include "game/services/LocalAdClient.h"
#include "tests/game/screens/ScreenFixture.h"
#include "tests/support/AdEventLog.h"
#include "tests/support/AllocationCounter.h"

namespace ScreenTests {
namespace {

using Orvo::AdScreen;
using Orvo::LocalAdClient;

/// The house network and its ad screen over the real screens, with FROSTING_ADS set per test.
class AdScreenTest : public ScreenFixture {
protected:
    // Replaces any earlier client with one under the given setting. The wait is longer than the
    // slow load, so the load has succeeded or failed by the time this returns.
    LocalAdClient& Network(const char* setting) {
        Engine::RunSettings::Set(LocalAdClient::SETTING, setting);
        client = std::make_unique<LocalAdClient>();
        client->SetListener(&log);
        client->Init("house");
        client->LoadInterstitial();
        StepSeconds(LocalAdClient::SLOW_LOAD_SECONDS + 0.5f);
        return *client;
    }

    // Declared before the client, which keeps a pointer to it: members are destroyed in reverse
    // order, so the log outlives the client.
    TestSupport::AdEventLog log;
    std::unique_ptr<LocalAdClient> client;
};

TEST_F(AdScreenTest, EachSettingRaisesItsEventsInOrder) {
    struct Case {
        const char* setting;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"fill", {"ready", "opened", "ended", "rewarded", "closed"}},
        {"slow", {"ready", "opened", "ended", "rewarded", "closed"}},
        {"nofill", {"load failed", "show failed"}},
        {"fail", {"ready", "show failed"}},
        {"fill:0", {"load failed", "show failed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        // Cleared before the client is made, because its load events belong to the case.
        log.events.clear();
        LocalAdClient& network = Network(c.setting);
        network.ShowRewardedVideo();
        StepSeconds(6);  // the house ads run 5 s
        // The cases whose show fails have no ad to close.
        if (AdScreen* ad = AdScreen::Showing()) {
            EXPECT_TRUE(ad->Ended());
            ad->Close();
            Step();
        }
        EXPECT_EQ(log.events, c.events);
        EXPECT_EQ(AdScreen::Showing(), nullptr);
    }
}

TEST_F(AdScreenTest, TheBackKeyClosesOnlyOnceACloseControlShows) {
    Network("fill").ShowRewardedVideo();
    StepSeconds(1);
    ASSERT_NE(AdScreen::Showing(), nullptr);
    PressBack();
    Step(2);
    EXPECT_NE(AdScreen::Showing(), nullptr) << "no close control yet: the key is ignored";
    // With the second already run this passes the early-close mark yet stays short of the ad's
    // end.
    StepSeconds(AdScreen::REWARDED_EARLY_CLOSE);
    EXPECT_TRUE(AdScreen::Showing()->CanClose());
    EXPECT_FALSE(AdScreen::Showing()->Ended());
    PressBack();
    Step(2);
    EXPECT_EQ(AdScreen::Showing(), nullptr);
    EXPECT_EQ(log.events, (std::vector<std::string>{"ready", "opened", "closed"}))
        << "closed early: no reward";
}

TEST_F(AdScreenTest, AnAdsFramesAllocateNothingAndTheCountdownTicksBySeconds) {
    Network("fill").ShowRewardedVideo();
    StepSeconds(1.1f);
    AdScreen* ad = AdScreen::Showing();
    ASSERT_NE(ad, nullptr);
    // The countdown rounds up: of 5 s, 3.9 remain after 1.1 s and show as 4, as do 3.2 after 1.8
    // s; at 2.1 s the remaining 2.9 show as 3.
    EXPECT_EQ(ad->countdown->GetText(), "4");
    const TestSupport::AllocationCounter counter;
    StepSeconds(0.7f);  // the clip plays, the countdown stays within one second
    // Read before the text is compared, so the comparison's own strings stay out of the count.
    EXPECT_EQ(counter.Count(), 0u);
    EXPECT_EQ(ad->countdown->GetText(), "4");
    StepSeconds(0.3f);
    EXPECT_EQ(ad->countdown->GetText(), "3");
}

TEST_F(AdScreenTest, TheAdCoversTheScreensBeneath) {
    manager->OpenScene(Orvo::SceneID::Home);
    StepSeconds(0.7f);
    Orvo::UIHome* home = Screen<Orvo::UIHome>(Orvo::SceneID::Home);
    ASSERT_NE(home, nullptr);
    Network("fill").ShowRewardedVideo();
    Step(2);
    Tap(home->settingsGO.Get());
    StepSeconds(0.5f);
    EXPECT_FALSE(IsOpen(Orvo::SceneID::Settings)) << "the tap landed on the ad, not the home";
    PressBack();
    Step(2);
    EXPECT_TRUE(manager->VisiblePopups().empty()) << "the back key is the ad's while it runs";
}

}  // namespace
}  // namespace ScreenTests
