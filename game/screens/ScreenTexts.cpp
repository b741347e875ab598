/*
 * Looks up a screen text by key and turns an empty result into the caller's English text, logging
 * a warning that names the key.
 */
#include "game/screens/ScreenTexts.h"

#include "engine/core/Log.h"
#include "game/data/Localization.h"

namespace Orvo {

std::string ScreenTexts::Localized(std::string_view key, std::string_view english) {
    const std::string& text = Localization::Instance()->Get(key);
    if (!text.empty()) {
        return text;
    }
    Engine::Log::Warning("SCREENS: no localized text for '{}'; showing '{}'", key, english);
    return std::string(english);
}

}  // namespace Orvo
