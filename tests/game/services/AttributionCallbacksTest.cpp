/*
 * Checks that the fields of attribution.json in the data folder become analytics user properties,
 * but not before the analytics check is done. A test writes the file, adds the component and steps
 * one frame so that it asks for the data; the values then wait until MakeAnalyticsReady has run
 * and another frame has passed. The fixture keeps a raw pointer to the analytics client it gives
 * away, so a test can read and overwrite properties from outside the component.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "game/flow/GameManager.h"
#include "game/services/AttributionCallbacks.h"
#include "game/services/AttributionClient.h"
#include "game/services/LocalAnalyticsClient.h"
#include "tests/game/data/DataFixture.h"

namespace {

using Orvo::AttributionCallbacks;

class AttributionTest : public TestSupport::DataFixture {
protected:
    AttributionTest() {
        auto a = std::make_unique<Orvo::LocalAnalyticsClient>(true);
        // Taken before the move, which leaves `a` empty.
        analytics = a.get();
        Orvo::AnalyticsClient::Set(std::move(a));
    }

    // nullopt writes no file, while an empty string leaves an empty one; the two are separate
    // cases below.
    AttributionCallbacks* StartWith(const std::optional<std::string>& file) {
        if (file) {
            std::ofstream(folder / "attribution.json") << *file;
        }
        auto* callbacks = runtime.CreateObject("Attribution")->AddComponent<AttributionCallbacks>();
        Step();  // Start asks the client
        return callbacks;
    }
    void MakeAnalyticsReady() {
        Orvo::GameManager::Instance();
        // The drain comes after the wait, so that what the check posted to the main thread has run
        // before readiness is asserted.
        analytics->WaitForCheck();
        Engine::MainThreadQueue::Main().Drain();
        ASSERT_TRUE(Orvo::GameManager::AnalyticsReady());
    }

    Orvo::LocalAnalyticsClient* analytics = nullptr;
};

TEST_F(AttributionTest, FieldsBecomeUserPropertiesOnceAnalyticsIsReady) {
    AttributionCallbacks* callbacks = StartWith(
        R"({"network":"Unity Ads","campaign":"spring","creative_id":42,"creative":"cake_v2","other":1})");
    ASSERT_TRUE(callbacks->AttributionReceived());
    Step(3);
    EXPECT_FALSE(callbacks->AttributionPropertiesSet());
    EXPECT_EQ(analytics->UserProperty("source_media"), "");

    MakeAnalyticsReady();
    Step();
    EXPECT_TRUE(callbacks->AttributionPropertiesSet());
    EXPECT_EQ(analytics->UserProperty("source_media"), "Unity Ads");
    EXPECT_EQ(analytics->UserProperty("source_campaign"), "spring");
    EXPECT_EQ(analytics->UserProperty("source_creative"), "42");
    EXPECT_EQ(analytics->UserProperty("source_creative_set"), "cake_v2");

    analytics->SetUserProperty("source_media", "changed elsewhere");
    Step();
    EXPECT_EQ(analytics->UserProperty("source_media"), "changed elsewhere");  // once per run
}

TEST_F(AttributionTest, OnlyANetworkLeavesTheOtherPropertiesEmpty) {
    AttributionCallbacks* callbacks = StartWith(R"({"network":"organic"})");
    MakeAnalyticsReady();
    // A value from before must be overwritten with "", not left standing because the file has no
    // campaign.
    analytics->SetUserProperty("source_campaign", "stale");
    Step();
    ASSERT_TRUE(callbacks->AttributionPropertiesSet());
    EXPECT_EQ(analytics->UserProperty("source_media"), "organic");
    EXPECT_EQ(analytics->UserProperty("source_campaign"), "");
    EXPECT_EQ(analytics->UserProperty("source_creative"), "");
    EXPECT_EQ(analytics->UserProperty("source_creative_set"), "");
}

TEST_F(AttributionTest, NoOrUnreadableDataChangesNothing) {
    // In order: no file, an empty file, broken JSON, and valid JSON whose top level is a list.
    const std::optional<std::string> cases[] = {std::nullopt, "", "{not json", "[\"network\"]"};
    for (const auto& file : cases) {
        AttributionCallbacks* callbacks = StartWith(file);
        callbacks->OnAttribution();
        MakeAnalyticsReady();
        Step();
        EXPECT_FALSE(callbacks->AttributionReceived()) << file.value_or("(no file)");
        EXPECT_FALSE(callbacks->AttributionPropertiesSet());
        EXPECT_EQ(analytics->UserProperty("source_media"), "");
        // The cases share one fixture, so the component and its file must go before the next case
        // starts.
        Engine::Destroy(callbacks->GetGameObject());
        std::filesystem::remove(folder / "attribution.json");
    }
}

}  // namespace
