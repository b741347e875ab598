/*
 * Holds the program's current device object and the helpers its implementations can share:
 * language names, the installation's id and the check of addresses. Get builds the platform's
 * device on first use and keeps it in a slot that Set can refill. The stored id is read from a
 * file, or made and written through a temporary one; a failure to store it ends in an id that
 * stays the same for the whole run.
 */
#include "engine/platform/Device.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlSystem.h"

#ifdef __ANDROID__
#include "engine/platform/android/AndroidDevice.h"
#else
#include "engine/platform/DesktopDevice.h"
#endif

#include "engine/core/ProgramState.h"

namespace Engine {
namespace {

std::unique_ptr<Device>& Slot() {
    static Global<std::unique_ptr<Device>> device;
    return *device;
}

struct NamedLanguage {
    const char* code;
    const char* name;
};

// ISO 639-1 codes and the names the platform gives their languages.
constexpr NamedLanguage LANGUAGES[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},        {"be", "Belarusian"},    {"bg", "Bulgarian"},
    {"ca", "Catalan"},    {"cs", "Czech"},         {"da", "Danish"},        {"de", "German"},
    {"el", "Greek"},      {"en", "English"},       {"es", "Spanish"},       {"et", "Estonian"},
    {"eu", "Basque"},     {"fi", "Finnish"},       {"fo", "Faroese"},       {"fr", "French"},
    {"he", "Hebrew"},     {"hi", "Hindi"},         {"hu", "Hungarian"},     {"id", "Indonesian"},
    {"is", "Icelandic"},  {"it", "Italian"},       {"ja", "Japanese"},      {"ko", "Korean"},
    {"lt", "Lithuanian"}, {"lv", "Latvian"},       {"nb", "Norwegian"},     {"nl", "Dutch"},
    {"nn", "Norwegian"},  {"no", "Norwegian"},     {"pl", "Polish"},        {"pt", "Portuguese"},
    {"ro", "Romanian"},   {"ru", "Russian"},       {"sh", "SerboCroatian"}, {"sk", "Slovak"},
    {"sl", "Slovenian"},  {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"sv", "Swedish"},
    {"th", "Thai"},       {"tr", "Turkish"},       {"uk", "Ukrainian"},     {"vi", "Vietnamese"},
};

// std::tolower is undefined for negative values, hence the unsigned parameter.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Has to accept what NewId makes. A stored id that was cut short fails here and is replaced by a
// new one.
bool IsHexId(const std::string& id) {
    return id.size() == 32 &&
           std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isxdigit(c); });
}

std::string NewId() {
    std::random_device random;
    std::string id;
    // Four draws of 32 bits at 8 digits each give 32 digits. The zero padding keeps the length
    // when a draw is small: 0x2a becomes "0000002a".
    for (int i = 0; i < 4; ++i) {
        id += fmt::format("{:08x}", random());
    }
    return id;
}

}  // namespace

Device& Device::Get() {
    auto& slot = Slot();
    // Also the case after Set(nullptr), which makes the next call build the default device.
    if (!slot) {
#ifdef __ANDROID__
        slot = std::make_unique<AndroidDevice>();
#else
        slot = std::make_unique<DesktopDevice>();
#endif
    }
    return *slot;
}

void Device::Set(std::unique_ptr<Device> device) {
    // The former device is destroyed here, so references obtained from Get before this no longer
    // hold.
    Slot() = std::move(device);
}

std::string Device::LanguageName(std::string_view language, std::string_view region) {
    const std::string code = Lower(language);
    // The name for "zh" depends on the region: "HK" gives "ChineseTraditional", while "CN" or no
    // region gives "ChineseSimplified". "hant", a script code, is accepted in the region's place.
    if (code == "zh") {
        const std::string r = Lower(region);
        const bool traditional = r == "tw" || r == "hk" || r == "mo" || r == "hant";
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    // "HR" is lowered to "hr" and gives "SerboCroatian", as "sr" and "sh" do. The whole code must
    // match, so "eng" ends in "Unknown".
    for (const NamedLanguage& l : LANGUAGES) {
        if (code == l.code) {
            return l.name;
        }
    }
    return "Unknown";
}

std::string Device::PreferredLanguage() {
    const SdlSystem::Locale locale = SdlSystem::PreferredLocale();
    return locale.language.empty() ? "Unknown" : LanguageName(locale.language, locale.country);
}

std::string Device::StoredDeviceId(const std::string& folder) {
    // Made once per process, so that callers falling back on it get the same id.
    static const std::string perRun = NewId();
    if (folder.empty()) {
        return perRun;
    }
    const std::filesystem::path file = std::filesystem::path(folder) / "device_id";
    std::string id;
    // A missing file leaves `id` empty, which IsHexId refuses. Reading stops at the newline
    // written after the id.
    std::ifstream(file) >> id;
    if (IsHexId(id)) {
        return id;
    }
    id = NewId();
    const std::filesystem::path temporary = file.string() + ".tmp";
    std::error_code error;
    {
        // The enclosing block closes the stream before the rename, and the flush lets a full disk
        // show in the stream's state while there is still time to give up.
        std::ofstream out(temporary, std::ios::trunc);
        out << id << '\n';
        out.flush();
        if (!out) {
            Log::Warning("DEVICE: {}: cannot store the device id; it lasts this run only",
                         file.string());
            return perRun;
        }
    }
    // Renaming puts the finished file in place in one step, so an interrupted run does not leave
    // half an id under the real name.
    std::filesystem::rename(temporary, file, error);
    if (error) {
        Log::Warning("DEVICE: {}: cannot store the device id ({}); it lasts this run only",
                     file.string(), error.message());
        return perRun;
    }
    return id;
}

bool IsOpenableAddress(std::string_view address) {
    // A space or control character has no place in an address and may split it on the way.
    if (std::any_of(address.begin(), address.end(),
                    [](unsigned char c) { return c <= ' ' || c == 0x7f; })) {
        return false;
    }
    for (std::string_view scheme : {"http://", "https://", "market://"}) {
        if (address.substr(0, scheme.size()) == scheme && address.size() > scheme.size()) {
            return true;
        }
    }
    return false;
}

}  // namespace Engine
