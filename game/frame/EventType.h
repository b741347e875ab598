#pragma once

#include <cstddef>

namespace Orvo {

/// What happened, as announced on the event bus; the value is only an index into the bus's
/// handler table and is never stored or sent.
enum class EventType {
    ProfileReloaded,
    CharacterSkinChanged,
    ThemeChanged,
    CoinAmountChanged,
    KeyAmountChanged,
    LevelComplete,
    RestartLevel,
    ConfigsLoaded,
    AvaibleItem,
    NewItem,
    LevelPregressChanged,
    ShowBackgroundGameplay,
    BuyCharacter,
    OnChangeLanguage,
    /// The gameplay scene has set up the profile's current level.
    LevelLoaded,
};

/// How many identifiers EventType has.
inline constexpr size_t EVENT_TYPE_COUNT = static_cast<size_t>(EventType::LevelLoaded) + 1;

/// The identifier as written in code, for log lines; "?" for a value outside the list.
inline const char* EventTypeName(EventType type) {
    static constexpr const char* NAMES[EVENT_TYPE_COUNT] = {
        "ProfileReloaded",   "CharacterSkinChanged", "ThemeChanged",
        "CoinAmountChanged", "KeyAmountChanged",     "LevelComplete",
        "RestartLevel",      "ConfigsLoaded",        "AvaibleItem",
        "NewItem",           "LevelPregressChanged", "ShowBackgroundGameplay",
        "BuyCharacter",      "OnChangeLanguage",     "LevelLoaded"};
    const auto index = static_cast<size_t>(type);
    return index < EVENT_TYPE_COUNT ? NAMES[index] : "?";
}

}  // namespace Orvo
