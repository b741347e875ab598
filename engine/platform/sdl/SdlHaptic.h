#pragma once

struct _SDL_Haptic;

namespace Engine {

/// The first rumble motor SDL finds (a phone's vibrator, a game pad), opened on first use.
class SdlHaptic {
public:
    SdlHaptic() = default;
    ~SdlHaptic();
    SdlHaptic(const SdlHaptic&) = delete;
    SdlHaptic& operator=(const SdlHaptic&) = delete;

    /// Rumbles for `milliseconds` at `amplitude` (1..255); false when there is no motor.
    bool Rumble(int milliseconds, int amplitude);

private:
    bool probed = false;
    _SDL_Haptic* motor = nullptr;
};

}  // namespace Engine
