/*
 * Covers the desktop version of the device services: language, opening addresses, toasts, the
 * device id, vibration and quitting. The language and address rules are tested as tables of plain
 * function calls, then once more through a DesktopDevice object. SDL hints, the log level and the
 * id folder outlive a single object, so the tests that change them put them back or remove them.
 */
#include <gtest/gtest.h>

#include <SDL_hints.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/DesktopDevice.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

TEST(DeviceLanguage, LocalesMapToThePlatformsLanguageNames) {
    // Region decides only between the two Chinese names here: TW and HK give the traditional one,
    // CN or no region the simplified one. Codes match in either letter case, and an unknown or
    // empty language gives "Unknown".
    const struct {
        const char* language;
        const char* region;
        const char* name;
    } table[] = {
        {"en", "US", "English"},
        {"vi", "", "Vietnamese"},
        {"pt", "BR", "Portuguese"},
        {"ru", "RU", "Russian"},
        {"de", "AT", "German"},
        {"th", "", "Thai"},
        {"ko", "KR", "Korean"},
        {"fr", "CA", "French"},
        {"zh", "CN", "ChineseSimplified"},
        {"zh", "", "ChineseSimplified"},
        {"zh", "TW", "ChineseTraditional"},
        {"ZH", "hk", "ChineseTraditional"},
        {"ja", "JP", "Japanese"},
        {"es", "MX", "Spanish"},
        {"ar", "EG", "Arabic"},
        {"it", "IT", "Italian"},
        {"nb", "NO", "Norwegian"},
        {"xx", "", "Unknown"},
        {"", "", "Unknown"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(std::string(row.language) + "_" + row.region);
        EXPECT_EQ(Device::LanguageName(row.language, row.region), row.name);
    }
}

TEST(DeviceLanguage, DesktopReadsThePreferredLocale) {
    DesktopDevice device;
    // The first locale in the list wins. The second hint is then seen by the same device object,
    // so the language must be read at each call and not kept from the first.
    SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, "zh_TW,en_US");
    EXPECT_EQ(device.GetLanguage(), "ChineseTraditional");
    SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, "fr_CA");
    EXPECT_EQ(device.GetLanguage(), "French");
    // Hints belong to the process; without this, later tests would still see the French locale.
    SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, nullptr);
}

TEST(DeviceAddress, OnlyWebAndStoreAddressesOpen) {
    const struct {
        const char* address;
        bool openable;
    } table[] = {
        {"https://example.com/game", true},
        {"http://example.com", true},
        {"market://details?id=com.orvo.frosting", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"HTTPS://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--evil", false},
        {"", false},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.address);
        EXPECT_EQ(IsOpenableAddress(row.address), row.openable);
    }
    LogCapture capture;
    DesktopDevice device;
    EXPECT_FALSE(device.OpenURL("file:///etc/passwd"));
    EXPECT_TRUE(capture.Contains("DEVICE: refused to open \"file:///etc/passwd\""));
    // A store address becomes the web page with the same id, while a web address passes through
    // unchanged.
    EXPECT_EQ(DesktopDevice::BrowserAddress("market://details?id=com.orvo.frosting"),
              "https://play.google.com/store/apps/details?id=com.orvo.frosting");
    EXPECT_EQ(DesktopDevice::BrowserAddress("https://example.com"), "https://example.com");
}

TEST(DesktopDevice, ToastsQueueForTheOverlayInOrderAndAreLogged) {
    LogCapture capture;
    DesktopDevice device;
    device.ShowToast("Video is not ready");
    device.ShowToast("Try again");
    std::string text;
    ASSERT_TRUE(device.PopToast(text));
    EXPECT_EQ(text, "Video is not ready");
    ASSERT_TRUE(device.PopToast(text));
    EXPECT_EQ(text, "Try again");
    EXPECT_FALSE(device.PopToast(text));
    EXPECT_TRUE(capture.Contains("DEVICE: toast: Try again"));
}

TEST(DesktopDevice, DeviceIdIsStoredOnceAndADamagedOneIsReplaced) {
    const fs::path folder = fs::temp_directory_path() / "frosting-device-id";
    // The folder name is fixed, so remains of an interrupted run have to go before a first id can
    // be expected.
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string first = DesktopDevice(folder.string()).GetDeviceId();
    EXPECT_EQ(first.size(), 32u);
    // Each device is a temporary that is gone by the end of its statement, so an equal id can only
    // have come through the folder.
    EXPECT_EQ(DesktopDevice(folder.string()).GetDeviceId(), first);

    std::ofstream(folder / "device_id") << "not an id";
    const std::string replaced = DesktopDevice(folder.string()).GetDeviceId();
    EXPECT_EQ(replaced.size(), 32u);
    EXPECT_NE(replaced, first);
    EXPECT_EQ(DesktopDevice(folder.string()).GetDeviceId(), replaced);
    fs::remove_all(folder);

    // Without a folder the id still has to be shared between objects, as two separate devices must
    // agree within one run.
    EXPECT_EQ(DesktopDevice().GetDeviceId(), DesktopDevice().GetDeviceId())
        << "one id per run without a folder";
}

TEST(DesktopDevice, VibrationWithoutAMotorIsADebugLineAndQuitIsRemembered) {
    LogCapture capture;
    // Lowered so that the debug line reaches the capture, then set back to Info to keep debug
    // output out of later tests.
    Log::SetMinimumLevel(LogLevel::Debug);
    DesktopDevice device;
    device.Vibrate(40, 100);
    Log::SetMinimumLevel(LogLevel::Info);
    EXPECT_TRUE(capture.Contains("DEVICE: vibrate 40 ms at 100"));
    EXPECT_FALSE(device.IsAppInstalled("com.orvo.other"));
    // Quit only records the request; the process goes on, and the caller has to ask
    // IsQuitRequested.
    device.Quit();
    EXPECT_TRUE(device.IsQuitRequested());
}

}  // namespace
}  // namespace Engine
