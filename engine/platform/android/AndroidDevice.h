#pragma once

// Built only with the Android NDK.
#ifdef __ANDROID__

#include <jni.h>

#include "engine/platform/Device.h"
#include "engine/platform/sdl/SdlHaptic.h"

namespace Engine {

/// The phone itself, through SDL's Android glue and JNI: vibration by the helper library
/// "com.tavlin07.utilslibrary.Utils", toasts, store and web addresses, the launch-intent
/// query of the package manager.
class AndroidDevice : public Device {
public:
    AndroidDevice();
    ~AndroidDevice() override;

    void Vibrate(int milliseconds, int amplitude) override;
    void VibrateDefault() override;
    void ShowToast(std::string_view text) override;
    bool OpenURL(std::string_view address) override;
    void Quit() override;
    std::string GetLanguage() override;
    std::string GetDeviceId() override;
    bool IsAppInstalled(std::string_view packageName) override;

    /// Length of the default vibration, milliseconds.
    static constexpr int DEFAULT_VIBRATION_MS = 400;

private:
    void ConnectVibrationLibrary();

    jobject plugin = nullptr;  // global reference to the library's object, or null
    jmethodID vibrate = nullptr;
    SdlHaptic haptic;
};

}  // namespace Engine

#endif
