/*
 * Answers questions about the first touch from the engine's input state, passes vibration and app
 * queries to the device, and converts colours and samples curves. The one piece of state kept here
 * is the vibration preference, a callback that SetVibrationPreference installs and the
 * two-argument Vibrate asks on each call.
 */
#include "game/frame/Utils.h"

#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"

namespace Orvo {
namespace {

std::function<bool()>& VibrationPreference() {
    // Held as program state, like the singletons' own, rather than as a plain static.
    static Engine::Global<std::function<bool()>> isOn;
    return *isOn;
}

bool OverInterface(const Engine::Touch& touch) {
    return Engine::Input::IsPointerOverUI(touch.position);
}

bool HasEnded(const Engine::Touch& touch) {
    return touch.phase == Engine::TouchPhase::Ended || touch.phase == Engine::TouchPhase::Canceled;
}

}  // namespace

bool Utils::NonUITapped() {
    if (Engine::Input::touchCount() == 0) {
        return false;
    }
    const Engine::Touch& touch = Engine::Input::GetTouch(0);
    return touch.phase == Engine::TouchPhase::Began && !OverInterface(touch);
}

bool Utils::NonUIHold() {
    if (Engine::Input::touchCount() == 0) {
        return false;
    }
    const Engine::Touch& touch = Engine::Input::GetTouch(0);
    // Tested afresh on each call, so a hold also ends when the touch's position comes to lie over
    // the interface.
    return !HasEnded(touch) && !OverInterface(touch);
}

bool Utils::TouchReleased() {
    // Unlike the two queries above, this one also reports touches that end over the interface.
    return Engine::Input::touchCount() > 0 && HasEnded(Engine::Input::GetTouch(0));
}

glm::vec2 Utils::TouchPosition() {
    return Engine::Input::GetTouch(0).position;
}

void Utils::Vibrate(int miliseconds, int amplitude) {
    const auto& isOn = VibrationPreference();
    if (isOn && !isOn()) {
        return;
    }
    Engine::Device::Get().Vibrate(miliseconds, amplitude);
}

void Utils::Vibrate() {
    Engine::Device::Get().VibrateDefault();
}

bool Utils::IsAppInstalled(std::string_view bundleId) {
    return !bundleId.empty() && Engine::Device::Get().IsAppInstalled(bundleId);
}

Engine::Color Utils::ColorFromUint(uint32_t hex) {
    const auto channel = [hex](int shift) {
        // 0xFF8000 gives red 255/255 = 1, green 128/255 ≈ 0.5 and blue 0.
        return static_cast<float>((hex >> shift) & 0xFFu) / 255.0f;
    };
    return {channel(16), channel(8), channel(0), 1.0f};
}

float Utils::RandomCurveValue(const Engine::AnimationCurve& curve) {
    // Without this check the last key's index below would be -1.
    if (curve.length() == 0) {
        Engine::Log::Error("UTILS: a random curve value of a curve without keys; using 0");
        return 0;
    }
    return curve.Evaluate(Engine::Random::Range(curve[0].time, curve[curve.length() - 1].time));
}

void Utils::SetVibrationPreference(std::function<bool()> isOn) {
    VibrationPreference() = std::move(isOn);
}

}  // namespace Orvo
