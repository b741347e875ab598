#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// What the phone offers the game: haptics, toasts, addresses, quitting, the language.
/// The desktop implementation logs or shows an in-game toast; Android uses SDL and JNI.
class Device {
public:
    virtual ~Device() = default;

    /// One vibration of `milliseconds` at `amplitude` (1..255).
    virtual void Vibrate(int milliseconds, int amplitude) = 0;
    /// The platform's default short vibration.
    virtual void VibrateDefault() = 0;
    /// A short message at the bottom of the screen.
    virtual void ShowToast(std::string_view text) = 0;
    /// Opens a web or store address; anything but http, https and market is refused.
    virtual bool OpenURL(std::string_view address) = 0;
    virtual void Quit() = 0;
    /// The device language as the platform names it ("English", "Russian", …).
    virtual std::string GetLanguage() = 0;
    /// A stable identifier of this installation.
    virtual std::string GetDeviceId() = 0;
    /// True when an app with this package name can be launched (always false on desktop).
    virtual bool IsAppInstalled(std::string_view packageName) = 0;

    static Device& Get();
    /// Replaces the device (tests install a recording fake; nullptr restores the default).
    static void Set(std::unique_ptr<Device> device);
};

}  // namespace Engine
