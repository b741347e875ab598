#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvo {

/// A local date and time to the second, without a time zone (as the player's clock shows it).
using LocalTime = std::chrono::local_seconds;

/// One owned cake box.
struct BoxItem {
    std::string name;
    bool upgraded = false;

    friend bool operator==(const BoxItem&, const BoxItem&) = default;
};

/// The saved player record; the members start at their first-run values.
struct UserData {
    int32_t nCoins = 0;
    int32_t level = 1;
    int32_t rwLevel = 1;
    LocalTime firstOpenTime = EarliestTime();
    std::string characterSkin;
    std::vector<std::string> characterSkins;
    int32_t keyAmount = 0;
    std::vector<BoxItem> boxes;
    int32_t buyCount = 0;
    /// Boxes owned before the listed ones, kept only as a number; written when not 0, so a
    /// record without them reads and writes as before.
    int32_t earlierBoxes = 0;

    /// The record as one JSON object without whitespace, keys in member order.
    std::string ToJson() const;
    /// Reads a record; a missing key keeps its first-run value, a null list reads as empty.
    /// Nothing (and the reason in `error`) for text that is not such a record.
    static std::optional<UserData> FromJson(std::string_view text, std::string* error = nullptr);

    /// 0001-01-01T00:00:00, the value of a missing or unreadable `firstOpenTime`.
    static constexpr LocalTime EarliestTime() {
        using namespace std::chrono;
        return local_days{year{1} / January / 1};
    }
    /// The clock's current local time, to the second.
    static LocalTime Now();
    /// "YYYY-MM-DDTHH:MM:SS".
    static std::string FormatTime(LocalTime time);
    /// Reads "YYYY-MM-DDTHH:MM:SS"; nothing for anything else or an impossible date.
    static std::optional<LocalTime> ParseTime(std::string_view text);

    friend bool operator==(const UserData&, const UserData&) = default;
};

}  // namespace Orvo
