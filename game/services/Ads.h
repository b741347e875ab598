#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/frame/Singleton.h"
#include "game/services/AdClient.h"

namespace Orvo {

/// The outcome of a rewarded video.
enum class RewardedVideoState { Closed = 0, NotReady = 1, Failed = 2, Watched = 3 };

/// Status of the preloaded interstitial.
enum class InterstitialState { NotReady = 0, LoadFailed = 1, Available = 2 };

/// The loading overlay that covers the screen while a video is prepared; the composition
/// root installs the scene manager's.
struct AdsOverlay {
    std::function<void()> show;
    std::function<void()> hide;
};

/// Between the game and the ad-mediation client: starts the client once the remote
/// configuration is known, keeps one interstitial preloaded and runs the rewarded-video
/// requests behind every reward button, reporting each outcome exactly once.
class Ads : public Singleton<Ads>, private AdClientListener {
public:
    /// Table keys of the toasts: no video to show, and a video closed before its reward.
    static constexpr const char* FAIL_MESSAGE_KEY = "video_not_available";
    static constexpr const char* CLOSED_EARLY_KEY = "video_closed_early";

    float interstitialLoadDelayTime = 3;
    int maxInterstitialAttempts = 3;

    /// Installs the loading overlay (empty hooks: none).
    static void SetOverlay(AdsOverlay overlay);

    ~Ads() override { AdClient::Unsubscribe(this); }

    void OnApplicationPause(bool paused) override;

    /// Starts the client with the ad-mediation application key; runs once.
    void Init(const std::string& appKey);
    bool Initialized() const { return initialized; }
    /// The client has a rewarded video to show.
    bool RewardedVideoReady() const;
    /// Shows a rewarded video for the button `place`; `callback` receives exactly one outcome.
    void ShowRewardedVideo(std::string_view place,
                           std::function<void(RewardedVideoState)> callback);
    /// Runs `onFinished` at once: the game shows no interstitial of its own accord.
    void ShowInterstitial(const std::function<void()>& onFinished);
    void ShowRewardedVideoFailMessage();
    /// A short toast of the table text under `key`.
    void ShowMessage(std::string_view key);

    int InterstitialAttempts() const { return nInterstitialAttempts; }
    bool RequestingInterstitial() const { return requestingInterstitial; }
    InterstitialState GetInterstitialState() const { return interstitialState; }
    bool RequestOpen() const { return static_cast<bool>(rewardedVideoCallback); }

private:
    void LoadInterstitial();
    void RetryInterstitial();
    void OnRewardedVideoFailed();
    void LogPlaced(const char* event) const;

    void OnRewardedVideoAdOpened() override;
    void OnRewardedVideoAdClosed() override;
    void OnRewardedVideoAdEnded() override;
    void OnRewardedVideoAdRewarded() override;
    void OnRewardedVideoAdShowFailed() override;
    void OnInterstitialAdReady() override;
    void OnInterstitialAdLoadFailed() override;
    void OnInterstitialAdShowSucceeded() override;
    void OnInterstitialAdShowFailed() override;
    void OnInterstitialAdClosed() override;

    int nInterstitialAttempts = 0;
    bool requestingInterstitial = false;
    bool interstitialAsRewardedVideo = false;
    InterstitialState interstitialState = InterstitialState::NotReady;
    std::function<void(RewardedVideoState)> rewardedVideoCallback;
    RewardedVideoState rewardedVideoState = RewardedVideoState::Closed;
    std::string rewardedVideoTriggerPlace;
    bool initialized = false;
    std::function<void()> onIntersitialRequestProcessed;
};

}  // namespace Orvo
