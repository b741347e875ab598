/*
 * Runs remote config from start to finish: JSON text, written to the data folder or served by a
 * loopback HTTP server, is fetched, and the tests compare the values, hook calls, events and log
 * lines that result. The fixture installs recording hooks first, and FetchAndWait then calls Init
 * and steps frames until the completion has run. Whatever a fetch should read, be it the file or
 * the address setting, must be in place before that call. Tests with several fetches start a new
 * run for each.
 */
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <fstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/RunSettings.h"
#include "game/data/Config.h"
#include "game/data/LocalRemoteConfigClient.h"
#include "game/data/Preference.h"
#include "game/data/Profile.h"
#include "game/flow/GameManager.h"
#include "game/frame/EventManager.h"
#include "game/services/AnalyticsClient.h"
#include "game/services/LocalAnalyticsClient.h"
#include "tests/game/data/DataFixture.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

using Orvo::Config;
using Orvo::LocalRemoteConfigClient;

class ConfigsLoadedCounter : public Engine::Component {
public:
    int count = 0;
    void OnEvent(const std::any&) { ++count; }
};

class ConfigTest : public TestSupport::DataFixture {
protected:
    // The subscription is made once, here. NewRun does not repeat it, so count is meant to be read
    // within the first run.
    ConfigTest() {
        InstallClients();
        counter = runtime.CreateObject("Counter")->AddComponent<ConfigsLoadedCounter>();
        Orvo::EventManager::Instance()->Subscribe(Orvo::EventType::ConfigsLoaded, counter,
                                                  &ConfigsLoadedCounter::OnEvent);
    }

    /// A new run keeps this test's analytics client and start hooks.
    void NewRun() {
        // Has to come first, because it resets the program state that InstallClients then fills.
        // The base method is hidden, not overridden, so a call made inside DataFixture would skip
        // the clients.
        DataFixture::NewRun();
        InstallClients();
    }
    void InstallClients() {
        auto analyticsClient = std::make_unique<Orvo::LocalAnalyticsClient>(true);
        analytics = analyticsClient.get();
        Orvo::AnalyticsClient::Set(std::move(analyticsClient));
        // The last two hooks append to vectors of the fixture, which outlive a NewRun: a test that
        // counts calls per run has to clear them itself.
        Config::SetStartHooks({
            [this](const std::string& name, const std::string& value) {
                analytics->SetUserProperty(name, value);
            },
            [this](const std::string& key) { adsKeys.push_back(key); },
            [this](const std::string& url, int version) { promotions.emplace_back(url, version); },
        });
    }

    void WriteRemoteFile(const std::string& text) {
        std::ofstream(folder / LocalRemoteConfigClient::FILE_NAME, std::ios::binary) << text;
    }

    /// Starts the fetch and steps until its completion has run (at most ~10 s).
    Config* FetchAndWait() {
        Config* config = Config::Instance();
        config->Init();
        // Running out of rounds is not reported here. The caller then gets a Config that is still
        // not initialised, so tests check Initialized() or a fetched value.
        for (int i = 0; i < 1000 && !config->Initialized(); ++i) {
            StepAndDrain();
            if (!config->Initialized()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        Step(2);  // the bus hands out ConfigsLoaded
        return config;
    }

    // Serves both a Config that has not fetched and one whose fetch found nothing, so a changed
    // default has to be changed here too.
    void ExpectDefaults(const Config& config) {
        EXPECT_EQ(config.MediationAppKey(), "e7f0c2d9");
        EXPECT_EQ(config.MiniXPromoWidth(), 584);
        EXPECT_EQ(config.MiniXPromoHeight(), 660);
        EXPECT_EQ(config.MiniXPromoStartHour(), -1);
        EXPECT_EQ(config.InterstitialCappingTime(), 60.f);
        EXPECT_EQ(config.InterstitialRewardedVideoCappingTime(), 20.f);
        EXPECT_EQ(config.FirstInterstitialCappingTime(), 30.f);
        EXPECT_FALSE(config.InterstitialAsRewadedVideo());
        EXPECT_EQ(config.GamesForInterstitial(), 10);
        EXPECT_EQ(config.GamesForRating(), 20);
        EXPECT_FALSE(config.DefaultMusic());
        EXPECT_FALSE(config.NewLevelDesign());
        EXPECT_EQ(config.RewardMultiplier(), 5);
        EXPECT_FALSE(config.BannerEnabled());
    }

    Orvo::LocalAnalyticsClient* analytics = nullptr;
    ConfigsLoadedCounter* counter = nullptr;
    std::vector<std::string> adsKeys;
    std::vector<std::pair<std::string, int>> promotions;
};

TEST_F(ConfigTest, BuiltInValues) {
    EXPECT_EQ(Config::DrawSpeed(), 3.f);
    EXPECT_EQ(Config::FALLBACK_DISTANCE, 1.f);
    EXPECT_TRUE(Config::DRAW_VIBRATE);
    EXPECT_EQ(Config::SkinPrices, (std::array<int, 6>{300, 600, 900, 1200, 1500, 1800}));
    const Config* config = Config::Instance();
    ExpectDefaults(*config);
    EXPECT_FALSE(config->Initialized());
}

// With neither a file nor an address the fetch still ends: the event goes out once and the ads
// hook gets the built-in key, so code waiting for the config is not held up.
TEST_F(ConfigTest, AFetchWithNothingToReadKeepsTheDefaultsAndStillCompletes) {
    Config* config = FetchAndWait();
    ASSERT_TRUE(config->Initialized());
    ExpectDefaults(*config);
    EXPECT_EQ(adsKeys, std::vector<std::string>{"e7f0c2d9"});
    EXPECT_TRUE(promotions.empty());
    EXPECT_EQ(counter->count, 1);
    EXPECT_EQ(analytics->UserProperty("fs_capping"), "60");
}

TEST_F(ConfigTest, AppliesTheFileInTheDataFolder) {
    // Removes any stored switch, so that MusicOn() has to follow the config: false now, true once
    // default_music has arrived.
    Engine::SettingsStore::Current().DeleteKey(Orvo::Preference::OPTION_MUSIC);
    EXPECT_FALSE(Orvo::Preference::Instance()->MusicOn());
    // The height is left out and keeps its default of 660, and unknown_key is passed over. Start
    // hour 0 asks for no waiting time, so the promotion hook can be called during this fetch.
    WriteRemoteFile(R"({"ironsource_id_android":"remote-key","mini_xpromo_width":700,
        "mini_xpromo_start_hour":0,"mini_xpromo_config_url":"https://example.test/x.json",
        "mini_xpromo_config_version":3,"interstitial_capping_time":45.5,
        "first_interstitial_capping_time":12,"interstitial_as_rewarded_video":true,
        "games_for_rating":4294967301,"default_music":true,"new_level_design":true,
        "reward_multiplier":-4294967295,"banner_enabled":true,"unknown_key":[1]})");
    Config* config = FetchAndWait();
    EXPECT_EQ(config->MediationAppKey(), "remote-key");
    EXPECT_EQ(config->MiniXPromoWidth(), 700);
    EXPECT_EQ(config->MiniXPromoHeight(), 660);
    EXPECT_EQ(config->InterstitialCappingTime(), 45.5f);
    EXPECT_EQ(config->FirstInterstitialCappingTime(), 12.f);
    EXPECT_TRUE(config->InterstitialAsRewadedVideo());
    EXPECT_EQ(config->GamesForRating(), 5);    // low 32 bits of 2^32 + 5
    EXPECT_EQ(config->RewardMultiplier(), 1);  // low 32 bits of -(2^32 - 1)
    EXPECT_TRUE(config->NewLevelDesign());
    EXPECT_TRUE(config->BannerEnabled());
    EXPECT_TRUE(config->DefaultMusic());
    EXPECT_TRUE(Orvo::Preference::Instance()->MusicOn());
    EXPECT_EQ(adsKeys, std::vector<std::string>{"remote-key"});
    ASSERT_EQ(promotions.size(), 1u);
    EXPECT_EQ(promotions[0], std::make_pair(std::string("https://example.test/x.json"), 3));
    EXPECT_EQ(analytics->UserProperty("fs_capping"), "45.5");
}

// The remote value still reaches Config, as DefaultMusic() shows. Only MusicOn() prefers the
// stored switch, even when that switch is false.
TEST_F(ConfigTest, AStoredMusicSwitchWinsOverTheRemoteDefault) {
    Orvo::Preference::Instance()->SetMusicOn(false);
    WriteRemoteFile(R"({"default_music":true})");
    FetchAndWait();
    EXPECT_TRUE(Config::Instance()->DefaultMusic());
    EXPECT_FALSE(Orvo::Preference::Instance()->MusicOn());
}

// Five of the six values have the wrong type, and each costs one warning. Nothing is converted:
// "7" is not taken as 7, 1 not as true, and 12.5 is not cut to 12. The sixth, reward_multiplier,
// is applied all the same.
TEST_F(ConfigTest, AValueOfTheWrongTypeIsIgnoredWithAWarning) {
    WriteRemoteFile(R"({"games_for_rating":"7","default_music":1,"mini_xpromo_width":12.5,
        "ironsource_id_android":false,"interstitial_capping_time":"fast","reward_multiplier":9})");
    Engine::LogCapture log;
    Config* config = FetchAndWait();
    EXPECT_EQ(config->GamesForRating(), 20);
    EXPECT_FALSE(config->DefaultMusic());
    EXPECT_EQ(config->MiniXPromoWidth(), 584);
    EXPECT_EQ(config->MediationAppKey(), "e7f0c2d9");
    EXPECT_EQ(config->InterstitialCappingTime(), 60.f);
    EXPECT_EQ(config->RewardMultiplier(), 9);
    EXPECT_EQ(log.Count("CONFIG: remote value of"), 5);
    EXPECT_TRUE(log.Contains("\"games_for_rating\" is not an integer"));
}

TEST_F(ConfigTest, ADocumentThatIsNotAnObjectOrTooLargeFailsTheFetch) {
    // Valid JSON, so only its size can fail it: 1,048,576 padding bytes plus 31 around them are
    // just over 1 MiB.
    const std::string huge =
        "{\"games_for_rating\":3,\"pad\":\"" + std::string(1024 * 1024, 'x') + "\"}";
    const std::pair<std::string, const char*> cases[] = {
        {"{\"games_for_rating\":3", "not JSON"},
        {"[{\"games_for_rating\":3}]", "not a JSON object"},
        {"", "not JSON"},
        {huge, "larger than"},
    };
    // Each text needs its own run, since a Config that has completed stays initialised and
    // FetchAndWait would return without waiting.
    for (const auto& [text, reason] : cases) {
        NewRun();
        adsKeys.clear();
        WriteRemoteFile(text);
        Engine::LogCapture log;
        Config* config = FetchAndWait();
        EXPECT_TRUE(config->Initialized());
        // Three of the texts carry the value 3, so 20 shows that a rejected document is not
        // applied in part.
        EXPECT_EQ(config->GamesForRating(), 20) << reason;
        EXPECT_TRUE(log.Contains(reason)) << reason;
        EXPECT_EQ(adsKeys.size(), 1u);
        Engine::Destroy(config->GetGameObject());
        Step();
    }
}

TEST_F(ConfigTest, FetchesOverHttpAndFallsBackWhenTheServerFails) {
    TestSupport::LoopbackHttpServer server;
    TestSupport::LoopbackResponse good;
    good.body = R"({"games_for_rating":7,"new_level_design":true})";
    server.Route("/config", good);
    TestSupport::LoopbackResponse broken;
    broken.status = 500;
    broken.body = "oops";
    server.Route("/broken", broken);
    WriteRemoteFile(R"({"games_for_rating":99})");  // the address wins over the file

    Engine::RunSettings::Set(LocalRemoteConfigClient::URL_SETTING, server.Url("/config"));
    Config* config = FetchAndWait();
    EXPECT_EQ(config->GamesForRating(), 7);
    EXPECT_TRUE(config->NewLevelDesign());
    EXPECT_EQ(server.RequestCount(), 1);

    Engine::Destroy(config->GetGameObject());
    Step();
    NewRun();
    Engine::RunSettings::Set(LocalRemoteConfigClient::URL_SETTING, server.Url("/broken"));
    Engine::LogCapture log;
    config = FetchAndWait();
    EXPECT_TRUE(config->Initialized());
    // Neither 7 from the first run nor 99 from the file, which is still in the folder: a failing
    // address leads to the built-in value.
    EXPECT_EQ(config->GamesForRating(), 20);
    EXPECT_FALSE(config->NewLevelDesign());
    EXPECT_TRUE(log.Contains("CONFIG: " + server.Url("/broken")));
}

TEST_F(ConfigTest, CrossPromotionWaitsForTheStartHour) {
    using namespace std::chrono;
    const Orvo::LocalTime now = Orvo::UserData::Now();
    struct Case {
        int startHour;
        hours sinceFirstStart;
        bool enabled;
    };
    // A start hour of 24 is reached at exactly 24 hours, not at 23. 0 is reached at once, and -1
    // not even after 10000 hours.
    const Case cases[] = {
        {-1, hours{10000}, false}, {24, hours{23}, false}, {24, hours{24}, true},
        {24, hours{25}, true},     {0, hours{0}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Config::MiniXPromoEnabledAt(c.startHour, now - c.sinceFirstStart, now), c.enabled)
            << c.startHour << " after " << c.sinceFirstStart.count() << " h";
    }
    // 23 h 59 min is not yet a whole day.
    EXPECT_FALSE(Config::MiniXPromoEnabledAt(24, now - hours{24} + minutes{1}, now));
}

// Init is not called here: creating the GameManager has to lead to it. The file is written first
// because the fetch may begin in any of the frames below.
TEST_F(ConfigTest, StartupsDependencyCheckStartsTheFetch) {
    WriteRemoteFile(R"({"games_for_rating":3})");
    Orvo::GameManager::Instance();
    for (int i = 0; i < 300 && !Config::Instance()->Initialized(); ++i) {
        // Waiting for the analytics check takes the place of a sleep, and 300 rounds end the loop
        // if the fetch does not complete.
        analytics->WaitForCheck();
        StepAndDrain();
    }
    EXPECT_TRUE(Orvo::GameManager::AnalyticsReady());
    EXPECT_EQ(Config::Instance()->GamesForRating(), 3);
}

}  // namespace
