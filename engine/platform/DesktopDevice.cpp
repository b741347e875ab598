#include "engine/platform/DesktopDevice.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace Engine {
namespace {

std::unique_ptr<Device>& Slot() {
    static std::unique_ptr<Device> device;
    return device;
}

}  // namespace

Device& Device::Get() {
    auto& slot = Slot();
    if (!slot) {
        slot = std::make_unique<DesktopDevice>();
    }
    return *slot;
}

void Device::Set(std::unique_ptr<Device> device) {
    Slot() = std::move(device);
}

bool IsOpenableAddress(std::string_view address) {
    for (std::string_view scheme : {"http://", "https://", "market://"}) {
        if (address.substr(0, scheme.size()) == scheme && address.size() > scheme.size()) {
            return true;
        }
    }
    return false;
}

void DesktopDevice::Vibrate(int milliseconds, int amplitude) {
    Log::Debug("DEVICE: vibrate {} ms at {}", milliseconds, amplitude);
}

void DesktopDevice::VibrateDefault() {
    Log::Debug("DEVICE: vibrate");
}

void DesktopDevice::ShowToast(std::string_view text) {
    Log::Info("DEVICE: toast: {}", text);
}

bool DesktopDevice::OpenURL(std::string_view address) {
    if (!IsOpenableAddress(address)) {
        Log::Warning("DEVICE: refused to open '{}'", address);
        return false;
    }
    return SDL_OpenURL(std::string(address).c_str()) == 0;
}

void DesktopDevice::Quit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

std::string DesktopDevice::GetLanguage() {
    return "English";
}

std::string DesktopDevice::GetDeviceId() {
    return "desktop";
}

bool DesktopDevice::IsAppInstalled(std::string_view) {
    return false;
}

}  // namespace Engine
