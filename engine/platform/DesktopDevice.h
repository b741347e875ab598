#pragma once

#include <deque>
#include <string>

#include "engine/platform/Device.h"
#include "engine/platform/sdl/SdlHaptic.h"

namespace Engine {

/// The desktop stand-in for the phone: a game pad's rumble motor (else a debug line) for
/// vibration, toasts queued for the game's overlay, addresses to the browser.
class DesktopDevice : public Device {
public:
    /// `dataFolder` keeps the device id; empty gives an id for this run only.
    explicit DesktopDevice(std::string dataFolder = "");

    void Vibrate(int milliseconds, int amplitude) override;
    void VibrateDefault() override;
    void ShowToast(std::string_view text) override;
    bool PopToast(std::string& text) override;
    bool OpenURL(std::string_view address) override;
    void Quit() override;
    std::string GetLanguage() override;
    std::string GetDeviceId() override;
    bool IsAppInstalled(std::string_view packageName) override;

    /// True once Quit was asked for (headless loops have no event queue to watch).
    bool IsQuitRequested() const { return quitRequested; }
    /// The address a desktop browser can open: store links go to the store's web page.
    static std::string BrowserAddress(std::string_view address);

    /// Length of the default vibration, milliseconds.
    static constexpr int DEFAULT_VIBRATION_MS = 400;

private:
    std::string dataFolder;
    SdlHaptic haptic;
    std::deque<std::string> toasts;
    bool quitRequested = false;
};

}  // namespace Engine
