#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "game/frame/Singleton.h"

namespace Orvo {

/// First-touch queries that ignore touches over the interface, haptics at fixed strengths,
/// the installed-app query and small colour and curve helpers.
class Utils : public Singleton<Utils> {
public:
    /// The first touch has just begun, away from interface elements.
    static bool NonUITapped();
    /// The first touch is down (not ended or cancelled), away from interface elements.
    static bool NonUIHold();
    /// The first touch has ended or been cancelled.
    static bool TouchReleased();
    /// Screen position of the first touch in pixels; call only while a touch exists.
    static glm::vec2 TouchPosition();

    /// One vibration, unless the player switched vibration off.
    void Vibrate(int miliseconds, int amplitude);
    void VibrateFlash() { Vibrate(10, 40); }
    void VibrateLight() { Vibrate(20, 40); }
    void VibrateMedium() { Vibrate(40, 100); }
    void VibrateHeavy() { Vibrate(80, 255); }
    /// The platform's default short vibration, whatever the player's setting.
    void Vibrate();

    /// True when an app with this package name can be launched on the device.
    bool IsAppInstalled(std::string_view bundleId);

    /// The colour 0xRRGGBB (the top byte is ignored), opaque.
    static Engine::Color ColorFromUint(uint32_t hex);
    /// The curve at a uniformly random time between its first and last key.
    static float RandomCurveValue(const Engine::AnimationCurve& curve);

    /// Sets where the player's vibration switch is read (the preferences service installs
    /// it). Empty: vibration is on.
    static void SetVibrationPreference(std::function<bool()> isOn);
};

}  // namespace Orvo
