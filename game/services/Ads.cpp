/*
 * Runs the rewarded-video requests and the interstitial preloading on top of the ad client. Init
 * subscribes to the client and starts the first load; ShowRewardedVideo stores the callback, and
 * the client's events later settle it. A non-empty `rewardedVideoCallback` is itself the mark of
 * an open request. An interstitial can stand in for a rewarded video, and
 * `interstitialAsRewardedVideo` then routes its closing or failure into the rewarded path.
 */
#include "game/services/Ads.h"

#include "engine/core/ProgramState.h"
#include "engine/core/Ref.h"
#include "engine/platform/Device.h"
#include "engine/tween/Tweens.h"
#include "game/data/Config.h"
#include "game/data/Localization.h"
#include "game/data/Profile.h"
#include "game/services/Analytics.h"

namespace Orvo {
namespace {

// Kept outside the Ads instance, so that the hooks can be installed before one exists.
AdsOverlay& Overlay() {
    static Engine::Global<AdsOverlay> overlay;
    return *overlay;
}

void ShowOverlay() {
    if (Overlay().show) {
        Overlay().show();
    }
}

void HideOverlay() {
    if (Overlay().hide) {
        Overlay().hide();
    }
}

void Log(const char* event) {
    Analytics::Instance()->LogEvent(event);
}

}  // namespace

void Ads::SetOverlay(AdsOverlay overlay) {
    Overlay() = std::move(overlay);
}

void Ads::OnApplicationPause(bool paused) {
    AdClient::Get().OnApplicationPause(paused);
}

void Ads::Init(const std::string& appKey) {
    if (initialized) {
        return;
    }
    AdClient& client = AdClient::Get();
    // Subscribed before the client's Init, so that events raised during start-up already find a
    // listener.
    client.SetListener(this);
    client.SetUserId(client.AdvertiserId());
    client.Init(appKey);
    // A delay of 0 or less loads at once. The delayed call holds a checked reference, since this
    // object may be gone when it fires.
    if (interstitialLoadDelayTime > 0) {
        Engine::Ref<Ads> self(this);
        Engine::Tweens::DelayedCall(
            interstitialLoadDelayTime,
            [self] {
                if (Ads* ads = self.Get()) {
                    ads->LoadInterstitial();
                }
            },
            false);
    } else {
        LoadInterstitial();
    }
    initialized = true;
    client.ValidateIntegration();
}

bool Ads::RewardedVideoReady() const {
    return initialized && AdClient::Get().IsRewardedVideoAvailable();
}

void Ads::ShowRewardedVideo(std::string_view place,
                            std::function<void(RewardedVideoState)> callback) {
    rewardedVideoTriggerPlace = place;
    LogPlaced("ad_rw_clicked");
    // The new caller is answered here without touching the stored callback, which still belongs to
    // the first request.
    if (rewardedVideoCallback) {
        callback(RewardedVideoState::Closed);  // one request at a time; the open one goes on
        return;
    }
    AdClient& client = AdClient::Get();
    const bool fallback = Config::Instance()->InterstitialAsRewadedVideo() && initialized &&
                          !requestingInterstitial && client.IsInterstitialReady();
    if (!RewardedVideoReady() && !fallback) {
        Log("ad_rw_not_available");
        callback(RewardedVideoState::NotReady);
        ShowRewardedVideoFailMessage();
        return;
    }
    // Starts as Closed, and only an ended or rewarded event raises it to Watched, so a video left
    // early reports Closed. State and callback are set before the client is called, because its
    // events rely on both.
    rewardedVideoState = RewardedVideoState::Closed;
    rewardedVideoCallback = std::move(callback);
    ShowOverlay();
    if (client.IsRewardedVideoAvailable()) {
        client.ShowRewardedVideo();
    } else {
        interstitialAsRewardedVideo = true;
        onIntersitialRequestProcessed = nullptr;
        client.ShowInterstitial();
    }
}

void Ads::ShowInterstitial(const std::function<void()>& onFinished) {
    // Calling an empty std::function would throw.
    if (onFinished) {
        onFinished();
    }
}

void Ads::ShowRewardedVideoFailMessage() {
    ShowMessage(FAIL_MESSAGE_KEY);
}

void Ads::ShowMessage(std::string_view key) {
    Engine::Device::Get().ShowToast(Localization::Instance()->Get(key));
}

// Begins a new series of attempts; RetryInterstitial continues it without resetting the count.
void Ads::LoadInterstitial() {
    interstitialState = InterstitialState::NotReady;
    nInterstitialAttempts = 0;
    requestingInterstitial = true;
    AdClient::Get().LoadInterstitial();
}

void Ads::RetryInterstitial() {
    if (interstitialAsRewardedVideo) {
        OnRewardedVideoFailed();
        interstitialAsRewardedVideo = false;
        Log("fs_as_rw_failed");
        return;
    }
    ++nInterstitialAttempts;
    // With a maximum of 3, the first and second failures each load again, and the third makes the
    // count 3 and ends the series: three loads in all.
    if (nInterstitialAttempts < maxInterstitialAttempts) {
        AdClient::Get().LoadInterstitial();
    } else {
        requestingInterstitial = false;
    }
}

void Ads::OnRewardedVideoFailed() {
    ShowRewardedVideoFailMessage();
    HideOverlay();
    if (rewardedVideoCallback) {
        rewardedVideoCallback(RewardedVideoState::Failed);
    }
    // Cleared only after the callback has run, as in OnRewardedVideoAdClosed; this closes the
    // request.
    rewardedVideoCallback = nullptr;
}

void Ads::LogPlaced(const char* event) const {
    Analytics::Instance()->LogEvent(event, "place", rewardedVideoTriggerPlace);
}

void Ads::OnRewardedVideoAdOpened() {
    LogPlaced("ad_rw_shown");
    Profile* profile = Profile::Instance();
    profile->SetRWLevel(profile->Level());
    HideOverlay();
}

void Ads::OnRewardedVideoAdClosed() {
    HideOverlay();
    // Copied before the callback runs, so that the event and the toast below agree with what the
    // caller was told.
    const RewardedVideoState outcome = rewardedVideoState;
    const bool requested = static_cast<bool>(rewardedVideoCallback);
    if (requested) {
        // The request stays open while its callback runs: a request made from inside it is
        // answered Closed.
        rewardedVideoCallback(outcome);
    }
    rewardedVideoCallback = nullptr;
    if (outcome == RewardedVideoState::Watched) {
        LogPlaced(interstitialAsRewardedVideo ? "fs_as_rw_watched" : "ad_rw_watched");
    } else if (requested) {
        ShowMessage(CLOSED_EARLY_KEY);  // else the player is left wondering where the reward went
    }
}

void Ads::OnRewardedVideoAdEnded() {
    rewardedVideoState = RewardedVideoState::Watched;
}

void Ads::OnRewardedVideoAdRewarded() {
    rewardedVideoState = RewardedVideoState::Watched;
}

void Ads::OnRewardedVideoAdShowFailed() {
    Log("ad_rw_show_failed");
    OnRewardedVideoFailed();
}

void Ads::OnInterstitialAdReady() {
    interstitialState = InterstitialState::Available;
    requestingInterstitial = false;
}

void Ads::OnInterstitialAdLoadFailed() {
    interstitialState = InterstitialState::LoadFailed;
    RetryInterstitial();
}

void Ads::OnInterstitialAdShowSucceeded() {
    // An interstitial that replaces no rewarded video is not logged here.
    if (interstitialAsRewardedVideo) {
        LogPlaced("fs_as_rw_shown");
    }
}

void Ads::OnInterstitialAdShowFailed() {
    Log("ad_fs_show_failed");
    RetryInterstitial();
}

void Ads::OnInterstitialAdClosed() {
    if (interstitialAsRewardedVideo) {
        // Interstitials send no reward event, so closing one counts as watched. The flag is
        // cleared only afterwards, because OnRewardedVideoAdClosed reads it to choose the event
        // name.
        rewardedVideoState = RewardedVideoState::Watched;
        OnRewardedVideoAdClosed();
        interstitialAsRewardedVideo = false;
    }
    // A shown interstitial is used up, so the next one is requested at once.
    LoadInterstitial();
}

}  // namespace Orvo
