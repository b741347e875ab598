#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Orvo {

/// The local services' record: one JSON object per line in "analytics.jsonl" in the data
/// folder, {"t": seconds since the epoch, "service": …, then what was reported}. Past 1 MB the
/// file moves to "analytics.jsonl.1" and starts again.
class AnalyticsLog {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";

    /// Appends one line for `service` with the given members after "t" and "service".
    static void Append(std::string_view service, nlohmann::ordered_json members);
};

}  // namespace Orvo
