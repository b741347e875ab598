#pragma once

#include <array>
#include <string_view>

namespace Orvo {

/// The localization table's language columns, by value.
enum class Language {
    English,
    Vietnamese,
    Portuguese,
    Russian,
    German,
    Thai,
    Korean,
    French,
    ChineseSimplified,
    ChineseTraditional,
    Japanese,
    Spanish,
    Arabic,
};

inline constexpr size_t LANGUAGE_COUNT = static_cast<size_t>(Language::Arabic) + 1;

/// The value's name as written in code ("ChineseSimplified").
inline constexpr std::string_view LanguageName(Language language) {
    constexpr std::array<std::string_view, LANGUAGE_COUNT> NAMES = {
        "English",  "Vietnamese", "Portuguese", "Russian",           "German",
        "Thai",     "Korean",     "French",     "ChineseSimplified", "ChineseTraditional",
        "Japanese", "Spanish",    "Arabic"};
    return NAMES[static_cast<size_t>(language)];
}

/// The language's name in itself ("Deutsch"), as its speakers look for it in a list.
inline constexpr std::string_view LanguageOwnName(Language language) {
    constexpr std::array<std::string_view, LANGUAGE_COUNT> NAMES = {
        "English",  "Tiếng Việt", "Português", "Русский", "Deutsch", "ไทย",    "한국어",
        "Français", "简体中文",   "繁體中文",  "日本語",  "Español", "العربية"};
    return NAMES[static_cast<size_t>(language)];
}

/// Whether the language is written with Chinese, Japanese or Korean characters.
inline constexpr bool UsesCjkScript(Language language) {
    return language == Language::Korean || language == Language::ChineseSimplified ||
           language == Language::ChineseTraditional || language == Language::Japanese;
}

/// The language the screens are drawn in: the chosen one, or English for a language written with
/// Chinese, Japanese or Korean characters on a device with no font for them, since a label of
/// empty boxes tells the player nothing.
inline constexpr Language ShownLanguage(Language chosen, bool cjkFont) {
    return UsesCjkScript(chosen) && !cjkFont ? Language::English : chosen;
}

/// The language's name in Latin letters, for a device that has no font for its own name.
inline constexpr std::string_view LanguageLatinName(Language language) {
    switch (language) {
        case Language::Korean:
            return "Korean";
        case Language::ChineseSimplified:
            return "Chinese (Simplified)";
        case Language::ChineseTraditional:
            return "Chinese (Traditional)";
        case Language::Japanese:
            return "Japanese";
        default:
            return LanguageOwnName(language);
    }
}

}  // namespace Orvo
