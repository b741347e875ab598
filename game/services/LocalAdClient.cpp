/*
 * Plays the part of an ad network with timers instead of a server. A load decides at once whether
 * it fills and sets its ready flag after a delay; a show uses up that flag and hands the next ad
 * to the presenter, whose callbacks become listener events. Rewarded videos reload themselves
 * after a miss and after closing, while interstitials load only on request. Both kinds share one
 * showing flag, so one ad is on screen at a time. Delayed work tests a weak pointer before it
 * touches the client.
 */
#include "game/services/LocalAdClient.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Random.h"
#include "engine/platform/RunSettings.h"
#include "engine/tween/Tweens.h"

namespace Orvo {
namespace {

AdPresenter& Presenter() {
    // One presenter serves all clients, so it can be installed before a client exists and outlives
    // each of them.
    static Engine::Global<AdPresenter> presenter;
    return *presenter;
}

}  // namespace

LocalAdClient::LocalAdClient() : inventory(HouseAds::Load()) {
    ReadSetting();
}

void LocalAdClient::SetPresenter(AdPresenter presenter) {
    Presenter() = std::move(presenter);
}

void LocalAdClient::ReadSetting() {
    const std::string value = Engine::RunSettings::Get(SETTING, "fill");
    if (value == "fill") {
        return;
    }
    if (value == "nofill") {
        mode = Mode::NoFill;
    } else if (value == "fail") {
        mode = Mode::Fail;
    } else if (value == "slow") {
        // The mode stays Fill: slow loads still succeed, only later.
        loadSeconds = SLOW_LOAD_SECONDS;
    } else if (value.starts_with("fill:")) {
        float rate = -1;
        const char* first = value.data() + 5;
        const auto [end, error] = std::from_chars(first, value.data() + value.size(), rate);
        // The whole rest of the text must be a number: "fill:0.25" gives 0.25, while "fill:0.5x"
        // stops before the x and is refused, as are "fill:" and "fill:2".
        if (error == std::errc() && end == value.data() + value.size() && rate >= 0 && rate <= 1) {
            fillRate = rate;
        } else {
            Engine::Log::Warning("ADS: {}={}: the fill rate is a number from 0 to 1; filling all",
                                 SETTING, value);
        }
    } else {
        Engine::Log::Warning("ADS: {}={}: not one of fill, nofill, fail, slow, fill:R; filling all",
                             SETTING, value);
    }
}

std::string LocalAdClient::AdvertiserId() const {
    return "house-ads";
}

void LocalAdClient::Init(std::string_view appKey) {
    // A second call would start a second chain of loads and retries.
    if (started) {
        return;
    }
    started = true;
    Engine::Log::Info("ADS: house network started ({} ads, key {})", inventory.size(),
                      appKey.empty() ? "none" : "set");
    LoadRewarded();
}

void LocalAdClient::ValidateIntegration() {
    Engine::Log::Info("ADS: integration: house network, presenter {}",
                      Presenter() ? "installed" : "missing");
}

bool LocalAdClient::Fills() const {
    // The random number is drawn last and only for a rate below 1, so other settings leave the
    // seeded sequence untouched. Fail mode still fills, since it fails at the show.
    return mode != Mode::NoFill && !inventory.empty() &&
           (fillRate >= 1 || Engine::Random::value() < fillRate);
}

void LocalAdClient::LoadRewarded() {
    rewardedReady = false;
    const bool fills = Fills();
    Engine::Tweens::DelayedCall(loadSeconds, [this, fills, alive = std::weak_ptr(life)] {
        // This test must come before any use of a member, because the client may have been
        // destroyed during the delay.
        if (alive.expired()) {
            return;
        }
        rewardedReady = fills;
        if (fills) {
            retrySeconds = RETRY_SECONDS;
        } else {
            RetryRewarded();
        }
    });
}

void LocalAdClient::RetryRewarded() {
    const float delay = retrySeconds;
    // Repeated misses wait 2, 4, 8, 16, 32 and then 64 seconds each time; a load that fills sets
    // the delay back to 2.
    retrySeconds = std::min(retrySeconds * 2, MAX_RETRY_SECONDS);
    Engine::Tweens::DelayedCall(delay, [this, alive = std::weak_ptr(life)] {
        if (!alive.expired()) {
            LoadRewarded();
        }
    });
}

void LocalAdClient::LoadInterstitial() {
    // A miss is only reported here; trying again is up to the caller.
    interstitialReady = false;
    const bool fills = Fills();
    Engine::Tweens::DelayedCall(loadSeconds, [this, fills, alive = std::weak_ptr(life)] {
        if (alive.expired()) {
            return;
        }
        interstitialReady = fills;
        if (listener) {
            fills ? listener->OnInterstitialAdReady() : listener->OnInterstitialAdLoadFailed();
        }
    });
}

LocalAdClient::Raise LocalAdClient::Raiser() {
    return [this, alive = std::weak_ptr(life)](const Event& event) {
        if (!alive.expired() && listener) {
            event(*listener);
        }
    };
}

void LocalAdClient::Later(float seconds, Event event) {
    Engine::Tweens::DelayedCall(seconds,
                                [raise = Raiser(), event = std::move(event)] { raise(event); });
}

const HouseAd& LocalAdClient::NextAd() {
    // Goes round the inventory: with 3 ads the order is 0, 1, 2, 0. An empty inventory would
    // divide by zero, but Show is reached only after a load has filled, which needs at least one
    // ad.
    const HouseAd& ad = inventory[nextAd % inventory.size()];
    ++nextAd;
    return ad;
}

void LocalAdClient::ShowRewardedVideo() {
    if (!rewardedReady || showing || mode == Mode::Fail || !Presenter()) {
        // Even a zero delay goes through the scheduler, so the listener does not hear of the
        // failure inside its own call.
        Later(0, [](AdClientListener& l) { l.OnRewardedVideoAdShowFailed(); });
        return;
    }
    rewardedReady = false;
    Show(true);
}

void LocalAdClient::ShowInterstitial() {
    if (!interstitialReady || showing || mode == Mode::Fail || !Presenter()) {
        Later(0, [](AdClientListener& l) { l.OnInterstitialAdShowFailed(); });
        return;
    }
    interstitialReady = false;
    Show(false);
}

void LocalAdClient::Show(bool rewarded) {
    // Only the closed callback clears this, so a presenter that never calls it makes all later
    // shows fail.
    showing = true;
    const std::weak_ptr<int> alive = life;
    const Raise raise = Raiser();
    AdShowCallbacks callbacks;
    if (rewarded) {
        callbacks.opened = [raise] {
            raise([](AdClientListener& l) { l.OnRewardedVideoAdOpened(); });
        };
        // The reward hangs on the ad running to its end; an ad closed early raises only the closed
        // event.
        callbacks.ended = [raise] {
            raise([](AdClientListener& l) {
                l.OnRewardedVideoAdEnded();
                l.OnRewardedVideoAdRewarded();
            });
        };
        callbacks.closed = [this, alive, raise] {
            if (!alive.expired()) {
                // The state is put right before the listener hears of the closing, so a listener
                // that shows another ad from its handler is not refused because of this one.
                showing = false;
                LoadRewarded();
            }
            raise([](AdClientListener& l) { l.OnRewardedVideoAdClosed(); });
        };
    } else {
        callbacks.opened = [raise] {
            raise([](AdClientListener& l) { l.OnInterstitialAdShowSucceeded(); });
        };
        // There is no reload here, unlike for a rewarded video.
        callbacks.closed = [this, alive, raise] {
            if (!alive.expired()) {
                showing = false;
            }
            raise([](AdClientListener& l) { l.OnInterstitialAdClosed(); });
        };
    }
    Presenter()(NextAd(), rewarded, std::move(callbacks));
}

}  // namespace Orvo
