#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "game/data/RemoteConfigClient.h"
#include "game/data/UserData.h"
#include "game/frame/Singleton.h"

namespace Orvo {

/// What the configuration reaches in the services above it: the analytics user property it
/// sets and what it starts once its values are applied. The composition root installs them;
/// an empty hook does nothing.
struct ConfigStartHooks {
    std::function<void(const std::string& name, const std::string& value)> setUserProperty;
    std::function<void(const std::string& appKey)> startAds;
    std::function<void(const std::string& address, int version)> startCrossPromotion;
};

/// The game's tunable values: built-in ones, and remote ones with built-in defaults that one
/// fetch per run replaces.
class Config : public Singleton<Config> {
public:
    static constexpr const char* IS_CONFIG_NAME = "ironsource_id_android";
    /// Run setting that overrides the build's ad-mediation application key.
    static constexpr const char* IS_DEFAULT_ID_SETTING = "FROSTING_MEDIATION_APP_KEY";

    /// How far a path falls back after an obstacle hit, units.
    static constexpr float FALLBACK_DISTANCE = 1;
    /// Whether drawing vibrates.
    static constexpr bool DRAW_VIBRATE = true;
    /// Skin prices by the number of skins bought.
    static constexpr std::array<int, 6> SkinPrices = {300, 600, 900, 1200, 1500, 1800};

    /// The build's ad-mediation application key, unless the run setting replaces it.
    static std::string IS_DEFAULT_ID();
    /// Whether the developers asked for their tools (--set FROSTING_TUNING=1 or the
    /// environment): the tuning panel, the level chooser and developer-only read-outs.
    static bool TuningRequested();
    /// Speed of the piping bag along a path, units per second (3 until the tuning panel
    /// changes it).
    static float DrawSpeed();
    static void SetDrawSpeed(float unitsPerSecond);
    /// Sets what the completion step starts.
    static void SetStartHooks(ConfigStartHooks hooks);

    /// Registers the defaults, starts the fetch and returns; the completion step runs on the
    /// main thread when the fetch ends, however it ends.
    void Init();

    const std::string& MediationAppKey() const { return values.mediationAppKey; }
    void SetMediationAppKey(std::string v) { values.mediationAppKey = std::move(v); }
    int MiniXPromoWidth() const { return values.miniXPromoWidth; }
    void SetMiniXPromoWidth(int v) { values.miniXPromoWidth = v; }
    int MiniXPromoHeight() const { return values.miniXPromoHeight; }
    void SetMiniXPromoHeight(int v) { values.miniXPromoHeight = v; }
    int MiniXPromoStartHour() const { return values.miniXPromoStartHour; }
    void SetMiniXPromoStartHour(int v) { values.miniXPromoStartHour = v; }
    float InterstitialCappingTime() const { return values.interstitialCappingTime; }
    void SetInterstitialCappingTime(float v) { values.interstitialCappingTime = v; }
    float InterstitialRewardedVideoCappingTime() const {
        return values.interstitialRewardedVideoCappingTime;
    }
    void SetInterstitialRewardedVideoCappingTime(float v) {
        values.interstitialRewardedVideoCappingTime = v;
    }
    float FirstInterstitialCappingTime() const { return values.firstInterstitialCappingTime; }
    void SetFirstInterstitialCappingTime(float v) { values.firstInterstitialCappingTime = v; }
    bool InterstitialAsRewadedVideo() const { return values.interstitialAsRewadedVideo; }
    void SetInterstitialAsRewadedVideo(bool v) { values.interstitialAsRewadedVideo = v; }
    int GamesForInterstitial() const { return values.gamesForInterstitial; }
    void SetGamesForInterstitial(int v) { values.gamesForInterstitial = v; }
    int GamesForRating() const { return values.gamesForRating; }
    void SetGamesForRating(int v) { values.gamesForRating = v; }
    bool DefaultMusic() const { return values.defaultMusic; }
    void SetDefaultMusic(bool v) { values.defaultMusic = v; }
    bool NewLevelDesign() const { return values.newLevelDesign; }
    void SetNewLevelDesign(bool v) { values.newLevelDesign = v; }
    int RewardMultiplier() const { return values.rewardMultiplier; }
    void SetRewardMultiplier(int v) { values.rewardMultiplier = v; }
    bool BannerEnabled() const { return values.bannerEnabled; }
    void SetBannerEnabled(bool v) { values.bannerEnabled = v; }
    bool Initialized() const { return initialized; }
    void SetInitialized(bool v) { initialized = v; }

    /// True once MiniXPromoStartHour whole hours have passed since the first start (never
    /// for a negative start hour).
    bool MiniXPromoEnabled() const;
    /// The same rule for given times.
    static bool MiniXPromoEnabledAt(int startHour, LocalTime firstOpen, LocalTime now);
    /// Sets the analytics user property "fs_capping" to InterstitialCappingTime.
    void UpdateUserProperties() const;

private:
    void OnFetchCompleted(FetchStatus status);

    // The fetched values; their initial values are also the registered defaults.
    struct Values {
        std::string mediationAppKey = IS_DEFAULT_ID();
        int miniXPromoWidth = 584;
        int miniXPromoHeight = 660;
        int miniXPromoStartHour = -1;
        float interstitialCappingTime = 60;
        float interstitialRewardedVideoCappingTime = 20;
        float firstInterstitialCappingTime = 30;
        bool interstitialAsRewadedVideo = false;
        int gamesForInterstitial = 10;
        int gamesForRating = 20;
        bool defaultMusic = false;
        bool newLevelDesign = false;
        int rewardMultiplier = 5;
        bool bannerEnabled = false;
    };

    static std::map<std::string, RemoteValue, std::less<>> Defaults();

    Values values;
    bool initialized = false;
};

}  // namespace Orvo
