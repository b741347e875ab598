/*
 * Checks how analytics events reach two services, each with its own queue and its own readiness.
 * Fake clients record what they are sent. An event logged before a service is ready waits in that
 * service's queue and is flushed by a later frame, while one logged afterwards goes out directly
 * and can overtake the waiting ones. The last test uses the local clients instead, which write
 * their events to a file as JSON lines.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/flow/GameManager.h"
#include "game/services/Analytics.h"
#include "game/services/AnalyticsLog.h"
#include "game/services/LocalAnalyticsClient.h"
#include "game/services/LocalSocialClient.h"
#include "tests/game/data/DataFixture.h"

namespace {

using Orvo::Analytics;

// One recorded call, shared by both fakes. The defaulted equality lets whole vectors be compared,
// so a test checks order, parameters and sum together. For analytics events the sum stays empty.
struct Sent {
    std::string name;
    std::vector<std::pair<std::string, std::string>> params;
    std::optional<double> valueToSum;
    friend bool operator==(const Sent&, const Sent&) = default;
};

// Answers the dependency check at once, inside the call, so start-up needs no real waiting. An
// event whose name equals `refuse` throws before it is recorded and so never appears in `events`.
class FakeAnalyticsClient : public Orvo::AnalyticsClient {
public:
    std::vector<Sent> events;
    std::map<std::string, std::string> properties;
    std::string refuse;  // an event name the service throws on

    void CheckAndFixDependenciesAsync(std::function<void(Orvo::DependencyStatus)> done) override {
        done(Orvo::DependencyStatus::Available);
    }
    void SetAnalyticsCollectionEnabled(bool) override {}
    void SetUserProperty(std::string_view name, std::string_view value) override {
        properties[std::string(name)] = std::string(value);
    }
    void SetUserId(std::string_view) override {}
    // Forwards with an empty list, so events with and without parameters are refused and recorded
    // in one place.
    void LogEvent(std::string_view name) override { LogEvent(name, {}); }
    void LogEvent(std::string_view name,
                  const std::vector<Orvo::AnalyticsParameter>& parameters) override {
        if (name == refuse) {
            throw std::runtime_error("event refused");
        }
        Sent s{std::string(name), {}, std::nullopt};
        for (const auto& p : parameters) {
            s.params.emplace_back(p.name, p.value);
        }
        events.push_back(std::move(s));
    }
};

class FakeSocialClient : public Orvo::SocialClient {
public:
    bool initialized = false;
    std::vector<Sent> events;

    void Init() override {}
    // False until a test sets the flag; Init leaves it alone, so the test decides when the service
    // becomes ready.
    bool IsInitialized() const override { return initialized; }
    void LogAppEvent(std::string_view name, std::optional<double> valueToSum,
                     const Orvo::SocialParameters* parameters) override {
        Sent s{std::string(name), {}, valueToSum};
        // A null pointer means no parameters and is recorded as an empty list, the same as an
        // empty set would be.
        if (parameters) {
            s.params.assign(parameters->begin(), parameters->end());
        }
        events.push_back(std::move(s));
    }
};

class AnalyticsTest : public TestSupport::DataFixture {
protected:
    AnalyticsTest() {
        auto a = std::make_unique<FakeAnalyticsClient>();
        analytics = a.get();
        Orvo::AnalyticsClient::Set(std::move(a));
        auto s = std::make_unique<FakeSocialClient>();
        social = s.get();
        Orvo::SocialClient::Set(std::move(s));
    }
    /// Start-up's dependency check succeeds; readiness arrives through the main thread.
    void MakeAnalyticsReady() {
        // Asking for the instance starts the dependency check. Its answer is posted to the main
        // thread's queue, so readiness is only set once that queue is drained.
        Orvo::GameManager::Instance();
        Engine::MainThreadQueue::Main().Drain();
        ASSERT_TRUE(Orvo::GameManager::AnalyticsReady());
    }

    FakeAnalyticsClient* analytics = nullptr;
    FakeSocialClient* social = nullptr;
};

TEST_F(AnalyticsTest, EventsBeforeReadinessArriveInOrderInTheFirstFrameAfter) {
    Analytics* a = Analytics::Instance();
    a->LogEvent("level_1_start");
    a->LogEvent("item_select", "item_name", "Candy");
    a->LogEvent("level_1_win");
    Step(2);
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_TRUE(social->events.empty());
    EXPECT_EQ(a->QueuedAnalyticsEvents().size(), 3u);

    MakeAnalyticsReady();
    a->LogEvent("direct");  // reported in the frame of readiness: may precede the flush
    Step();
    const std::vector<Sent> expected = {
        {"direct", {}, std::nullopt},
        {"level_1_start", {}, std::nullopt},
        {"item_select", {{"item_name", "Candy"}}, std::nullopt},
        {"level_1_win", {}, std::nullopt},
    };
    EXPECT_EQ(analytics->events, expected);
    EXPECT_TRUE(a->QueuedAnalyticsEvents().empty());
    // The three early events and "direct" all wait here: readiness of one service doesn't release
    // the other's queue.
    EXPECT_EQ(a->QueuedSocialEvents().size(), 4u);  // the social client is still not ready

    Step();
    EXPECT_EQ(analytics->events.size(), 4u);  // nothing is sent twice
}

TEST_F(AnalyticsTest, SocialEventsCarryAValueToSumOnlyWhenQueuedOrWithAParameter) {
    Analytics* a = Analytics::Instance();
    a->LogEvent("queued");
    a->LogEvent("queued_param", "p", "1");
    // From here on the social client takes events directly. The two logged before stay queued
    // until the next step, which is why they are expected last.
    social->initialized = true;
    a->LogEvent("direct");
    a->LogEvent("direct_param", "p", "2");
    Step();
    // Of the four, only the direct event without a parameter has no sum; the others carry 1.0.
    const std::vector<Sent> expected = {
        {"direct", {}, std::nullopt},
        {"direct_param", {{"p", "2"}}, 1.0},
        {"queued", {}, 1.0},
        {"queued_param", {{"p", "1"}}, 1.0},
    };
    EXPECT_EQ(social->events, expected);
    EXPECT_TRUE(a->QueuedSocialEvents().empty());
}

TEST_F(AnalyticsTest, AFailingEventIsLoggedAndTheFlushGoesOn) {
    analytics->refuse = "bad";
    Analytics* a = Analytics::Instance();
    a->LogEvent("first");
    a->LogEvent("bad");
    a->LogEvent("last");
    MakeAnalyticsReady();
    // Capturing starts before the step, since the flush inside it writes the message.
    Engine::LogCapture log;
    Step();
    EXPECT_TRUE(log.Contains("ANALYTICS: bad: event refused"));
    // Stops the test if an event is missing, as the next line reads index 1.
    ASSERT_EQ(analytics->events.size(), 2u);
    EXPECT_EQ(analytics->events[1].name, "last");
    // Now that the service is ready this goes out directly. The failure is caught on that path
    // too, which brings the count to 2.
    a->LogEvent("bad");
    EXPECT_EQ(log.Count("ANALYTICS: bad"), 2);
}

TEST_F(AnalyticsTest, WithoutReadinessTheQueueStaysForTheRun) {
    Analytics* a = Analytics::Instance();
    a->LogEvent("never_sent");
    // Half a second of frames without MakeAnalyticsReady: the event is neither sent nor dropped.
    Step(30);
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_EQ(a->QueuedAnalyticsEvents().size(), 1u);
}

using LocalClientsTest = TestSupport::DataFixture;

TEST_F(LocalClientsTest, AppendJsonLinesToTheDataFolder) {
    Orvo::LocalAnalyticsClient analytics(true);
    Orvo::LocalSocialClient social;
    social.Init();
    analytics.LogEvent("level_2_win", {{"level", "2"}});
    analytics.SetUserProperty("fs_capping", "60");
    social.LogAppEvent("level_2_win", 1.0, nullptr);
    // Both clients are still alive here, so each line must already have reached the file by the
    // time its call returned. They share the file, and the lines stand in the order of the calls.
    std::ifstream in(folder / Orvo::AnalyticsLog::FILE_NAME);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) {
        // Parsing throws on a line that isn't complete JSON, which fails the test.
        lines.push_back(nlohmann::json::parse(line));
    }
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0]["t"].is_number());
    EXPECT_EQ(lines[0]["service"], "analytics");
    EXPECT_EQ(lines[0]["event"], "level_2_win");
    EXPECT_EQ(lines[0]["params"], nlohmann::json({{"level", "2"}}));
    EXPECT_EQ(lines[1]["user_property"], "fs_capping");
    EXPECT_EQ(lines[1]["value"], "60");
    EXPECT_EQ(lines[2]["service"], "app_events");
    EXPECT_EQ(lines[2]["value"], 1.0);
    // Asked with contains because indexing a missing key would add it with a null value. An event
    // sent with null parameters must have no such key at all.
    EXPECT_FALSE(lines[2].contains("params"));
}

}  // namespace
