/*
 * Supplies the default ad link, which runs callbacks before its calls return, and the slot holding
 * the link in use. The slot starts filled and Set turns null into a new default, so Get can
 * dereference it unchecked.
 */
#include "game/services/AdsLink.h"

#include "engine/core/Log.h"

namespace Orvo {
namespace {

std::unique_ptr<AdsLink>& Current() {
    static std::unique_ptr<AdsLink> link = std::make_unique<AdsLink>();
    return link;
}

}  // namespace

void AdsLink::ShowInterstitial(std::function<void()> onFinished) {
    Engine::Log::Info("SCREENS: interstitial (no ads connected): skipped");
    if (onFinished) {
        onFinished();
    }
}

void AdsLink::ShowRewardedVideo(std::string_view place,
                                std::function<void(RewardedVideoState)> callback) {
    Engine::Log::Info("SCREENS: rewarded video '{}' (no ads connected): not ready", place);
    if (callback) {
        callback(RewardedVideoState::NotReady);
    }
}

AdsLink& AdsLink::Get() {
    return *Current();
}

void AdsLink::Set(std::unique_ptr<AdsLink> link) {
    // This destroys the old link, so a reference kept from an earlier Get must not be used
    // afterwards.
    Current() = link ? std::move(link) : std::make_unique<AdsLink>();
}

}  // namespace Orvo
