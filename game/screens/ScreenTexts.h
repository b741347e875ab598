#pragma once

#include <string>
#include <string_view>

namespace Orvo {

/// Texts of the screens that come from the localization table.
struct ScreenTexts {
    /// The table's text of `key` in the current language; `english` when the table has none.
    static std::string Localized(std::string_view key, std::string_view english);
};

}  // namespace Orvo
