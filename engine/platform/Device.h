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
    /// Takes the oldest toast waiting for the game's own overlay; false when none waits (and
    /// always where the platform shows toasts itself).
    virtual bool PopToast(std::string&) { return false; }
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

    /// The platform's name of a language given as an ISO 639 code and a region ("zh", "TW"
    /// gives "ChineseTraditional"); "Unknown" for a language without a name.
    static std::string LanguageName(std::string_view language, std::string_view region);
    /// The name of the first preferred language of the user, or "Unknown".
    static std::string PreferredLanguage();
    /// An identifier kept in `folder`/device_id, made up once; with no folder, one per run.
    static std::string StoredDeviceId(const std::string& folder);
};

/// True for the address schemes the game may open for the player.
bool IsOpenableAddress(std::string_view address);

}  // namespace Engine
