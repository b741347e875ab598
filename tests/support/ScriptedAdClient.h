#pragma once

#include <string>
#include <vector>

#include "game/services/AdClient.h"
#include "game/services/Ads.h"

namespace TestSupport {

/// An ad-mediation client whose availability a test sets and whose shows end at once the way
/// the test says, raising the events a real client would, in their order.
class ScriptedAdClient : public Orvo::AdClient {
public:
    bool rewardedAvailable = true;
    bool interstitialReady = false;
    /// How the next rewarded show ends: Watched (opened, ended, rewarded, closed), Closed
    /// (opened, closed), Failed (show failed); NotReady makes the client report nothing to show.
    Orvo::RewardedVideoState outcome = Orvo::RewardedVideoState::Watched;
    /// Whether the next interstitial show succeeds (then it closes at once) or fails.
    bool interstitialShows = true;
    std::vector<std::string> calls;
    int interstitialLoads = 0;

    std::string AdvertiserId() const override { return "ad-id-1"; }
    void SetUserId(std::string_view id) override { calls.push_back("user " + std::string(id)); }
    void Init(std::string_view key) override { calls.push_back("init " + std::string(key)); }
    void ValidateIntegration() override { calls.emplace_back("validate"); }
    void LoadInterstitial() override { ++interstitialLoads; }
    bool IsRewardedVideoAvailable() const override {
        return rewardedAvailable && outcome != Orvo::RewardedVideoState::NotReady;
    }
    bool IsInterstitialReady() const override { return interstitialReady; }
    void OnApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }

    void ShowRewardedVideo() override {
        calls.emplace_back("show rewarded");
        if (outcome == Orvo::RewardedVideoState::Failed) {
            listener->OnRewardedVideoAdShowFailed();
            return;
        }
        listener->OnRewardedVideoAdOpened();
        if (outcome == Orvo::RewardedVideoState::Watched) {
            listener->OnRewardedVideoAdEnded();
            listener->OnRewardedVideoAdRewarded();
        }
        listener->OnRewardedVideoAdClosed();
    }
    void ShowInterstitial() override {
        calls.emplace_back("show interstitial");
        if (!interstitialShows) {
            listener->OnInterstitialAdShowFailed();
            return;
        }
        listener->OnInterstitialAdShowSucceeded();
        listener->OnInterstitialAdClosed();
    }

    /// Raises the outcome of an interstitial load.
    void FinishLoad(bool ready) {
        interstitialReady = ready;
        ready ? listener->OnInterstitialAdReady() : listener->OnInterstitialAdLoadFailed();
    }
};

}  // namespace TestSupport
