/*
 * Maps the phone's services onto a desktop: vibration goes to a rumble motor or the log, toasts
 * wait in a queue until PopToast takes them, and addresses are checked before the system opens
 * them. The language and the device id come from helpers of the base class. Neither the toast
 * queue nor the quit flag is locked, so calls from several threads need outside ordering.
 */
#include "engine/platform/DesktopDevice.h"

#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlSystem.h"

namespace Engine {

DesktopDevice::DesktopDevice(std::string folder) : dataFolder(std::move(folder)) {}

void DesktopDevice::Vibrate(int milliseconds, int amplitude) {
    if (!haptic.Rumble(milliseconds, amplitude)) {
        Log::Debug("DEVICE: vibrate {} ms at {}", milliseconds, amplitude);
    }
}

void DesktopDevice::VibrateDefault() {
    Vibrate(DEFAULT_VIBRATION_MS, 255);
}

void DesktopDevice::ShowToast(std::string_view text) {
    Log::Info("DEVICE: toast: {}", text);
    toasts.emplace_back(text);
}

bool DesktopDevice::PopToast(std::string& text) {
    if (toasts.empty()) {
        return false;
    }
    // Moved out before pop_front destroys the element; with an empty queue the caller's text stays
    // as it was.
    text = std::move(toasts.front());
    toasts.pop_front();
    return true;
}

std::string DesktopDevice::BrowserAddress(std::string_view address) {
    constexpr std::string_view STORE = "market://";
    // Only the scheme is swapped: the rest, such as "details?id=x", carries over unchanged.
    if (address.substr(0, STORE.size()) == STORE) {
        return "https://play.google.com/store/apps/" + std::string(address.substr(STORE.size()));
    }
    return std::string(address);
}

bool DesktopDevice::OpenURL(std::string_view address) {
    if (!IsOpenableAddress(address)) {
        // The {:?} format escapes control characters, so a refused address cannot break up the log
        // line.
        Log::Warning("DEVICE: refused to open {:?}", address);
        return false;
    }
    if (std::string error; !SdlSystem::OpenUrl(BrowserAddress(address), error)) {
        Log::Warning("DEVICE: cannot open {:?} ({})", address, error);
        return false;
    }
    return true;
}

void DesktopDevice::Quit() {
    quitRequested = true;
    SdlSystem::PushQuit();
}

std::string DesktopDevice::GetLanguage() {
    return PreferredLanguage();
}

std::string DesktopDevice::GetDeviceId() {
    return StoredDeviceId(dataFolder);
}

bool DesktopDevice::IsAppInstalled(std::string_view) {
    return false;
}

}  // namespace Engine
