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

}  // namespace Orvo
