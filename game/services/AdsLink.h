#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace Orvo {

/// The outcome of a rewarded video.
enum class RewardedVideoState { Closed = 0, NotReady = 1, Failed = 2, Watched = 3 };

/// The ads the screens show. The default logs and finishes at once: the interstitial hands
/// over immediately and a rewarded video is not ready.
class AdsLink {
public:
    virtual ~AdsLink() = default;

    /// Shows an interstitial when one is due, then runs `onFinished` exactly once.
    virtual void ShowInterstitial(std::function<void()> onFinished);
    /// Shows a rewarded video for `place`; `callback` receives exactly one outcome.
    virtual void ShowRewardedVideo(std::string_view place,
                                   std::function<void(RewardedVideoState)> callback);

    static AdsLink& Get();
    /// Replaces the link (nullptr restores the logging default).
    static void Set(std::unique_ptr<AdsLink> link);
};

}  // namespace Orvo
