#pragma once

#include "engine/core/Component.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Ref.h"
#include "game/services/LocalAdClient.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Orvo {

/// The house network's full-screen ad: a card for the promoted game, a "Sponsored" label, a
/// countdown of the ad's length and a close control, on a canvas above every screen that
/// catches every touch. The close control appears at the end; an early one appears after a
/// delay, and closing through it forfeits a reward. The back key closes the ad only while a
/// close control shows.
class AdScreen : public Engine::Component {
public:
    /// Seconds before the early close control appears on a rewarded ad.
    static constexpr float REWARDED_EARLY_CLOSE = 3;
    /// Seconds before the close control appears on an interstitial.
    static constexpr float INTERSTITIAL_CLOSE = 2;

    /// Builds the ad screen and starts it (the presenter the composition root installs).
    static void Present(const HouseAd& ad, bool rewarded, AdShowCallbacks callbacks);
    /// The ad screen now running, or nullptr.
    static AdScreen* Showing() { return showing->Get(); }

    Engine::Ref<Engine::Text> countdown;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> earlyCloseButton;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Closes the ad (as the close control does).
    void Close();
    bool CanClose() const;
    /// Seconds of real time since the ad opened.
    float Elapsed() const { return elapsed; }
    bool Ended() const { return ended; }

private:
    static inline Engine::Global<Engine::Ref<AdScreen>> showing;

    void Build(const HouseAd& ad);

    float length = 5;
    bool rewarded = true;
    AdShowCallbacks callbacks;
    float elapsed = 0;
    bool ended = false;
    bool closed = false;
};

}  // namespace Orvo
