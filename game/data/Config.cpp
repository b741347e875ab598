/*
 * Fetches the remote settings, copies them into the config's values and then starts what depends
 * on them. Init hands the client the built-in defaults and begins the fetch; OnFetchCompleted
 * activates the result, reads it, announces ConfigsLoaded and calls the start hooks. The hooks are
 * kept outside the Config object and must be set before the fetch completes, since they are called
 * from there and not again when set later. The draw speed is a separate tuning value that the
 * fetch does not touch.
 */
#include "game/data/Config.h"

#include <fmt/format.h>

#include "engine/core/ProgramState.h"
#include "engine/platform/RunSettings.h"
#include "game/data/Preference.h"
#include "game/data/Profile.h"
#include "game/frame/EventManager.h"

namespace Orvo {
namespace {

// Remote keys, each spelled once so that the default and the read share one string. Renaming one
// here without renaming it at the remote end leaves only the default in effect.
constexpr const char* MINI_XPROMO_WIDTH = "mini_xpromo_width";
constexpr const char* MINI_XPROMO_HEIGHT = "mini_xpromo_height";
constexpr const char* MINI_XPROMO_START_HOUR = "mini_xpromo_start_hour";
constexpr const char* MINI_XPROMO_CONFIG_URL = "mini_xpromo_config_url";
constexpr const char* MINI_XPROMO_CONFIG_VERSION = "mini_xpromo_config_version";
constexpr const char* INTERSTITIAL_CAPPING_TIME = "interstitial_capping_time";
constexpr const char* INTERSTITIAL_REWARD_CAPPING_TIME = "interstitial_reward_capping_time";
constexpr const char* FIRST_INTERSTITIAL_CAPPING_TIME = "first_interstitial_capping_time";
constexpr const char* INTERSTITIAL_AS_REWARDED_VIDEO = "interstitial_as_rewarded_video";
constexpr const char* GAMES_FOR_INTERSTITIAL = "games_for_interstitial";
constexpr const char* GAMES_FOR_RATING = "games_for_rating";
constexpr const char* COUNTRY = "country";
constexpr const char* DEFAULT_MUSIC = "default_music";
constexpr const char* NEW_LEVEL_DESIGN = "new_level_design";
constexpr const char* REWARD_MULTIPLIER = "reward_multiplier";
constexpr const char* DEFAULT_CONTROL_METHOD = "default_control_method";
constexpr const char* BANNER_ENABLED = "banner_enabled";
// The name of a user property that is sent out, not a remote key that is read.
constexpr const char* CAPPING_PROPERTY = "fs_capping";

ConfigStartHooks& Hooks() {
    // Created on first use, so setting hooks early in start-up does not depend on the order in
    // which other statics are built.
    static Engine::Global<ConfigStartHooks> hooks;
    return *hooks;
}

struct Tuning {
    float drawSpeed = 3;
};

// One value shared by the whole program, not one for each Config.
Tuning& Tuned() {
    static Engine::Global<Tuning> tuning;
    return *tuning;
}

// Remote integers are 64-bit; the game's fields keep the low 32 bits.
int32_t Low32(int64_t value) {
    // Going through the unsigned type keeps the value modulo 2^32: 4294967301 becomes 5, and -1
    // stays -1, which matters for the start hour, where a negative number means off.
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

}  // namespace

std::string Config::IS_DEFAULT_ID() {
    return Engine::RunSettings::Get(IS_DEFAULT_ID_SETTING, FROSTING_MEDIATION_APP_KEY_DEFAULT);
}

bool Config::TuningRequested() {
    return Engine::RunSettings::GetBool("FROSTING_TUNING", false);
}

float Config::DrawSpeed() {
    return Tuned().drawSpeed;
}

void Config::SetDrawSpeed(float unitsPerSecond) {
    Tuned().drawSpeed = unitsPerSecond;
}

void Config::SetStartHooks(ConfigStartHooks hooks) {
    // Replaces the whole set at once. A hook left empty is skipped when its moment comes.
    Hooks() = std::move(hooks);
}

std::map<std::string, RemoteValue, std::less<>> Config::Defaults() {
    // The defaults are read from a fresh Values, so a setting's built-in number is written in one
    // place. The explicit int64_t and double give each entry the kind that its getter, GetLong or
    // GetDouble, asks for later.
    const Values initial;
    return {
        {IS_CONFIG_NAME, initial.mediationAppKey},
        {MINI_XPROMO_WIDTH, int64_t{initial.miniXPromoWidth}},
        {MINI_XPROMO_HEIGHT, int64_t{initial.miniXPromoHeight}},
        {MINI_XPROMO_START_HOUR, int64_t{initial.miniXPromoStartHour}},
        {MINI_XPROMO_CONFIG_URL, std::string()},
        {MINI_XPROMO_CONFIG_VERSION, int64_t{0}},
        {INTERSTITIAL_CAPPING_TIME, double{initial.interstitialCappingTime}},
        {INTERSTITIAL_REWARD_CAPPING_TIME, double{initial.interstitialRewardedVideoCappingTime}},
        {FIRST_INTERSTITIAL_CAPPING_TIME, double{initial.firstInterstitialCappingTime}},
        {INTERSTITIAL_AS_REWARDED_VIDEO, initial.interstitialAsRewadedVideo},
        {GAMES_FOR_INTERSTITIAL, int64_t{initial.gamesForInterstitial}},
        {GAMES_FOR_RATING, int64_t{initial.gamesForRating}},
        {COUNTRY, int64_t{0}},
        {DEFAULT_MUSIC, initial.defaultMusic},
        {NEW_LEVEL_DESIGN, initial.newLevelDesign},
        {REWARD_MULTIPLIER, int64_t{initial.rewardMultiplier}},
        {DEFAULT_CONTROL_METHOD, int64_t{2}},
        {BANNER_ENABLED, initial.bannerEnabled},
    };
}

void Config::Init() {
    RemoteConfigClient& client = RemoteConfigClient::Get();
    // Set before the fetch, so that a key the remote side does not supply still has a value to
    // read.
    client.SetDefaults(Defaults());
    // The fetch may outlast this object; the callback goes through the reference and does nothing
    // once the config is gone.
    Engine::Ref<Config> self(this);
    client.Fetch([self](FetchStatus status) {
        if (Config* config = self.Get()) {
            config->OnFetchCompleted(status);
        }
    });
}

// The status is not looked at: after a failed fetch the same steps run on the values the client
// has, so the listeners are still told and the ads still start.
void Config::OnFetchCompleted(FetchStatus) {
    RemoteConfigClient& client = RemoteConfigClient::Get();
    // Has to come before the reads, which would otherwise not see what this fetch brought.
    client.Activate();
    initialized = true;

    values.mediationAppKey = client.GetString(IS_CONFIG_NAME);
    values.miniXPromoWidth = Low32(client.GetLong(MINI_XPROMO_WIDTH));
    values.miniXPromoHeight = Low32(client.GetLong(MINI_XPROMO_HEIGHT));
    values.miniXPromoStartHour = Low32(client.GetLong(MINI_XPROMO_START_HOUR));
    // The address and version are not stored in the values; they go straight to the cross
    // promotion hook below.
    const std::string crossPromotionAddress = client.GetString(MINI_XPROMO_CONFIG_URL);
    const int crossPromotionVersion = Low32(client.GetLong(MINI_XPROMO_CONFIG_VERSION));
    client.GetLong(COUNTRY);
    values.interstitialCappingTime =
        static_cast<float>(client.GetDouble(INTERSTITIAL_CAPPING_TIME));
    values.interstitialRewardedVideoCappingTime =
        static_cast<float>(client.GetDouble(INTERSTITIAL_REWARD_CAPPING_TIME));
    values.firstInterstitialCappingTime =
        static_cast<float>(client.GetDouble(FIRST_INTERSTITIAL_CAPPING_TIME));
    values.interstitialAsRewadedVideo = client.GetBool(INTERSTITIAL_AS_REWARDED_VIDEO);
    values.gamesForInterstitial = Low32(client.GetLong(GAMES_FOR_INTERSTITIAL));
    values.gamesForRating = Low32(client.GetLong(GAMES_FOR_RATING));
    values.defaultMusic = client.GetBool(DEFAULT_MUSIC);
    values.newLevelDesign = client.GetBool(NEW_LEVEL_DESIGN);
    values.rewardMultiplier = Low32(client.GetLong(REWARD_MULTIPLIER));
    values.bannerEnabled = client.GetBool(BANNER_ENABLED);

    // From here on other code is called that may read the config, so every value has to be in
    // place by now.
    UpdateUserProperties();
    Preference::Instance()->SetMusicToDefault();
    EventManager::Instance()->Annouce(EventType::ConfigsLoaded);
    const ConfigStartHooks& hooks = Hooks();
    if (hooks.startAds) {
        hooks.startAds(values.mediationAppKey);
    }
    // Asked only now because the start hour itself comes from the fetch.
    if (MiniXPromoEnabled() && hooks.startCrossPromotion) {
        hooks.startCrossPromotion(crossPromotionAddress, crossPromotionVersion);
    }
}

bool Config::MiniXPromoEnabled() const {
    return MiniXPromoEnabledAt(values.miniXPromoStartHour, Profile::Instance()->FirstOpenTime(),
                               UserData::Now());
}

// Counts whole hours since the first open, and a negative start hour switches the feature off.
// With 24 and a first open at 10:00, it is off at 09:59 the next day (23 whole hours) and on at
// 10:00. With 0 it is on at once, unless the clock has been set back: one minute before the first
// open floors to -1, which is still off.
bool Config::MiniXPromoEnabledAt(int startHour, LocalTime firstOpen, LocalTime now) {
    if (startHour < 0) {
        return false;
    }
    return std::chrono::floor<std::chrono::hours>(now - firstOpen).count() >= startHour;
}

void Config::UpdateUserProperties() const {
    // Without the hook nothing is sent. The capping time goes out as text.
    if (const ConfigStartHooks& hooks = Hooks(); hooks.setUserProperty) {
        hooks.setUserProperty(CAPPING_PROPERTY, fmt::format("{}", values.interstitialCappingTime));
    }
}

}  // namespace Orvo
