/*
 * Checks how a house ad inventory is parsed and what the ad network does when the inventory holds
 * nothing to show. The parsing tests pass JSON text straight to HouseAds::Parse and compare the
 * kept ads with the captured log. The network test writes the text as a resource file under a
 * temporary root and runs a LocalAdClient on it for a while. Resources and their root are shared
 * state, so that fixture puts the old root back and each case unloads what the last one read.
 */
#include "game/services/HouseAds.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/RunSettings.h"
#include "game/services/LocalAdClient.h"
#include "tests/game/data/DataFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using Orvo::HouseAd;
using Orvo::HouseAds;

std::vector<std::string> Titles(const std::vector<HouseAd>& ads) {
    std::vector<std::string> titles;
    for (const HouseAd& ad : ads) {
        titles.push_back(ad.title);
    }
    return titles;
}

TEST(HouseAds, EachBadFieldWarnsOnceAndOnlyAdsWithATitleAreKept) {
    const struct {
        const char* text;
        std::vector<std::string> kept;
        int warnings;
        // A part of the expected message, looked for anywhere in the log; unused when `warnings`
        // is 0.
        const char* warning;
    } cases[] = {
        {R"({"ads":[{"title":"A","clip":"c","length":4}]})", {"A"}, 0, ""},
        {R"({"ads":[{"title":5}]})", {}, 1, "field 'ads[0].title' should be a string"},
        {R"({"ads":[5]})", {}, 1, "ads[0] is not an object"},
        {R"({"ads":[{"title":"A","length":"long"}]})", {"A"}, 1, "'ads[0].length' should be a"},
        {R"({"ads":[{"title":"A","clip":["a"]}]})", {"A"}, 1, "'ads[0].clip' should be a string"},
        {R"({"ads":[{"title":"A","length":-2}]})", {"A"}, 1, "is not within 0..60"},
        {R"({"ads":[{"clip":"c"},{"title":""}]})", {}, 2, "has no title"},
        {R"({"ads":[[],{"title":"B"},{"title":null}]})", {"B"}, 2, "should be a string"},
        {R"({"ads":{"title":"A"}})", {}, 1, "no \"ads\" list"},
        {R"([5])", {}, 1, "no \"ads\" list"},
        {"not json", {}, 1, "no \"ads\" list"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Engine::LogCapture log;
        const std::vector<HouseAd> ads = HouseAds::Parse(c.text);
        EXPECT_EQ(Titles(ads), c.kept);
        // Counts each captured line, so an extra message fails the case as well as a missing one.
        EXPECT_EQ(static_cast<int>(log.Lines().size()), c.warnings);
        EXPECT_TRUE(c.warnings == 0 || log.Contains(c.warning));
        for (const HouseAd& ad : ads) {
            // The ad with length -2 is kept, so this holds just when its bad length was replaced
            // by one in range.
            EXPECT_GT(ad.length, 0);
            EXPECT_LE(ad.length, HouseAds::MAX_SECONDS);
        }
    }
}

TEST(HouseAds, AKeptAdReadsItsFieldsAndDefaultsWhatIsBad) {
    const auto ads = HouseAds::Parse(R"({"ads":[{"title":"A","clip":"X/Y","length":7.5},
                                               {"title":"B","clip":3,"length":"long"}]})");
    ASSERT_EQ(ads.size(), 2u);
    EXPECT_EQ(ads[0].clip, "X/Y");
    EXPECT_FLOAT_EQ(ads[0].length, 7.5f);
    // Wrong types cost ad B its two fields but not its place: the clip falls back to "" and the
    // length to the default.
    EXPECT_EQ(ads[1].clip, "");
    EXPECT_FLOAT_EQ(ads[1].length, HouseAds::DEFAULT_SECONDS);
}

/// The house network over an inventory file of the test's own.
class DamagedHouseAdsTest : public TestSupport::DataFixture {
protected:
    // The old root is read here, before the body replaces it, so the destructor can restore it.
    DamagedHouseAdsTest() : previousRoot(Engine::Resources::Root()) {
        std::filesystem::create_directories(root / "Ads");
        Engine::Resources::SetRoot(root.Path().string());
        Engine::RunSettings::Set(Orvo::LocalAdClient::SETTING, "fill");
    }
    ~DamagedHouseAdsTest() override { Engine::Resources::SetRoot(previousRoot); }

    void WriteInventory(const std::string& text) {
        std::ofstream(root / "Ads" / "HouseAds.json") << text;
    }

    TestSupport::TempFolder root;
    std::string previousRoot;
};

TEST_F(DamagedHouseAdsTest, NoUsableAdMeansTheNetworkNeverFills) {
    for (const char* text : {R"({"ads":[{"title":5}]})", "[5]", "", R"({"ads":[]})"}) {
        SCOPED_TRACE(text);
        WriteInventory(text);
        // Without this the second text could be hidden by the first one, still loaded under the
        // same name.
        Engine::Resources::UnloadAll();
        Orvo::LocalAdClient network;
        network.Init("house");
        network.LoadInterstitial();
        Step(120);
        EXPECT_FALSE(network.IsRewardedVideoAvailable());
        EXPECT_FALSE(network.IsInterstitialReady());
    }
}

}  // namespace
