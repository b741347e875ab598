#pragma once

#include "engine/platform/Device.h"

namespace Engine {

/// The desktop stand-in for the phone: haptics are logged, addresses go to the browser.
class DesktopDevice : public Device {
public:
    void Vibrate(int milliseconds, int amplitude) override;
    void VibrateDefault() override;
    void ShowToast(std::string_view text) override;
    bool OpenURL(std::string_view address) override;
    void Quit() override;
    std::string GetLanguage() override;
    std::string GetDeviceId() override;
    bool IsAppInstalled(std::string_view packageName) override;
};

/// True for the address schemes the game may open for the player.
bool IsOpenableAddress(std::string_view address);

}  // namespace Engine
