#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/services/AdClient.h"
#include "game/services/HouseAds.h"

namespace Orvo {

/// What the player did with an ad on screen; the presenter calls each at most once, in this
/// order (ended only when the ad ran to its end).
struct AdShowCallbacks {
    std::function<void()> opened;
    std::function<void()> ended;
    std::function<void()> closed;
};

/// Shows an ad full screen, above everything (rewarded: a reward is at stake, so the early
/// close control comes late). The composition root installs the game's ad screen.
using AdPresenter =
    std::function<void(const HouseAd& ad, bool rewarded, AdShowCallbacks callbacks)>;

/// Our own ad network: it fills from the house inventory (none: it never fills) and shows its
/// ads through the presenter. It keeps a rewarded video loaded: a load that does not fill is
/// tried again after RETRY_SECONDS, twice as long after each further miss up to
/// MAX_RETRY_SECONDS, as mediation networks do. How it fills is set by FROSTING_ADS: "fill"
/// (default), "nofill", "fail" (ads load but fail to show), "slow" (loads take a few seconds), or
/// "fill:R" with a fill rate R drawn from the seeded random. Every event reaches the listener on
/// the main thread, from a later frame than the call that caused it.
class LocalAdClient : public AdClient {
public:
    static constexpr const char* SETTING = "FROSTING_ADS";
    /// Seconds a load takes; "slow" takes SLOW_LOAD_SECONDS.
    static constexpr float LOAD_SECONDS = 0.5f;
    static constexpr float SLOW_LOAD_SECONDS = 3;
    static constexpr float RETRY_SECONDS = 2;
    static constexpr float MAX_RETRY_SECONDS = 64;

    LocalAdClient();

    /// Installs what shows the ads (none: every show fails).
    static void SetPresenter(AdPresenter presenter);

    std::string AdvertiserId() const override;
    void SetUserId(std::string_view id) override { userId = id; }
    void Init(std::string_view appKey) override;
    void ValidateIntegration() override;
    void LoadInterstitial() override;
    bool IsRewardedVideoAvailable() const override { return rewardedReady; }
    bool IsInterstitialReady() const override { return interstitialReady; }
    void ShowRewardedVideo() override;
    void ShowInterstitial() override;
    void OnApplicationPause(bool paused) override { this->paused = paused; }

    const std::vector<HouseAd>& Inventory() const { return inventory; }
    bool Paused() const { return paused; }

private:
    enum class Mode { Fill, NoFill, Fail };

    void ReadSetting();
    void LoadRewarded();
    /// Loads the rewarded video again after the current retry delay, and grows the delay.
    void RetryRewarded();
    /// Whether the next load fills, drawn from the fill rate.
    bool Fills() const;
    void Show(bool rewarded);
    using Event = std::function<void(AdClientListener&)>;

    using Raise = std::function<void(const Event&)>;

    /// Runs an event on the listener while this client lives and has one.
    Raise Raiser();
    /// Runs `event` on the listener after `seconds` of real time, on the main thread.
    void Later(float seconds, Event event);
    const HouseAd& NextAd();

    Mode mode = Mode::Fill;
    float fillRate = 1;
    float loadSeconds = LOAD_SECONDS;
    float retrySeconds = RETRY_SECONDS;
    std::vector<HouseAd> inventory;
    size_t nextAd = 0;
    std::string userId;
    bool started = false;
    bool rewardedReady = false;
    bool interstitialReady = false;
    bool showing = false;
    bool paused = false;
    /// Pending delayed events hold it weakly: they do nothing once the client is gone.
    std::shared_ptr<int> life = std::make_shared<int>(0);
};

}  // namespace Orvo
