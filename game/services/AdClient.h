#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Orvo {

/// What the ad-mediation client reports to the game, always on the main thread: per rewarded
/// show, opened then closed (ended or rewarded before closed when watched to the end) or
/// show-failed; per interstitial load, ready or load-failed; per interstitial show,
/// show-succeeded, show-failed and closed.
class AdClientListener {
public:
    virtual ~AdClientListener() = default;

    virtual void OnRewardedVideoAdOpened() = 0;
    virtual void OnRewardedVideoAdClosed() = 0;
    virtual void OnRewardedVideoAdEnded() = 0;
    virtual void OnRewardedVideoAdRewarded() = 0;
    virtual void OnRewardedVideoAdShowFailed() = 0;
    virtual void OnInterstitialAdReady() = 0;
    virtual void OnInterstitialAdLoadFailed() = 0;
    virtual void OnInterstitialAdShowSucceeded() = 0;
    virtual void OnInterstitialAdShowFailed() = 0;
    virtual void OnInterstitialAdClosed() = 0;
};

/// The ad-mediation client, as the game calls it.
class AdClient {
public:
    virtual ~AdClient() = default;

    /// Subscribes `listener` to every event (null: unsubscribes); it stays subscribed until
    /// it unsubscribes or another one subscribes.
    void SetListener(AdClientListener* value) { listener = value; }
    /// The device's advertiser id.
    virtual std::string AdvertiserId() const = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void Init(std::string_view appKey) = 0;
    /// A diagnostic of the integration; its result is not used.
    virtual void ValidateIntegration() = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual bool IsInterstitialReady() const = 0;
    /// Shows a rewarded video with the default placement.
    virtual void ShowRewardedVideo() = 0;
    /// Shows an interstitial with the default placement.
    virtual void ShowInterstitial() = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    /// The client of this run (the local house-ad network unless one was set).
    static AdClient& Get();
    /// Replaces the client (tests install scripted ones; nullptr restores the default).
    static void Set(std::unique_ptr<AdClient> client);
    /// Unsubscribes `gone` from the client of this run, if there is one and it is subscribed.
    static void Unsubscribe(const AdClientListener* gone);

protected:
    /// Who hears the events; null until someone subscribes.
    AdClientListener* listener = nullptr;
};

}  // namespace Orvo
