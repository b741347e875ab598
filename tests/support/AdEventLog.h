/*
 * Records ad client callbacks as strings appended to one list, so a test can compare a whole
 * sequence at once.
 */
#pragma once

#include <string>
#include <vector>

#include "game/services/AdClient.h"

namespace TestSupport {

/// Hears an ad network's events in their order, by short names.
class AdEventLog : public Orvo::AdClientListener {
public:
    // Grows by one entry per callback, repeats included, and is not cleared here. Rewarded and
    // interstitial events share it, so "fs" marks the interstitial form where both kinds have the
    // event: "closed" against "fs closed".
    std::vector<std::string> events;
    void OnRewardedVideoAdOpened() override { events.emplace_back("opened"); }
    void OnRewardedVideoAdClosed() override { events.emplace_back("closed"); }
    void OnRewardedVideoAdEnded() override { events.emplace_back("ended"); }
    void OnRewardedVideoAdRewarded() override { events.emplace_back("rewarded"); }
    void OnRewardedVideoAdShowFailed() override { events.emplace_back("show failed"); }
    void OnInterstitialAdReady() override { events.emplace_back("ready"); }
    void OnInterstitialAdLoadFailed() override { events.emplace_back("load failed"); }
    void OnInterstitialAdShowSucceeded() override { events.emplace_back("shown"); }
    void OnInterstitialAdShowFailed() override { events.emplace_back("fs show failed"); }
    void OnInterstitialAdClosed() override { events.emplace_back("fs closed"); }
};

}  // namespace TestSupport
