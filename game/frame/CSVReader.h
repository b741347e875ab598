#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvo {

/// Reader of the comma-separated text of the level list and the localization table. It knows
/// nothing of headers: line 0 is delivered like any other.
class CSVReader {
public:
    /// Receives one line's fields. The list is the same object for every line and is emptied
    /// after the call: copy what you keep.
    using ReadLineDelegate =
        std::function<void(int line_index, const std::vector<std::string>& line)>;

    /// Splits UTF-8 text into lines of fields and calls `line_reader` once per line, in order.
    /// Never fails: an unclosed quote runs to the end, stray quotes are dropped, carriage
    /// returns vanish, and bytes that are not UTF-8 become U+FFFD.
    static void LoadFromString(std::string_view file_contents, const ReadLineDelegate& line_reader);
};

}  // namespace Orvo
