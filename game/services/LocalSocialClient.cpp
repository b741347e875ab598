/*
 * Turns social app events into lines of the shared analytics record, leaving out a value or
 * parameters that were not given.
 */
#include "game/services/LocalSocialClient.h"

#include "engine/core/Log.h"
#include "game/services/AnalyticsLog.h"

namespace Orvo {

void LocalSocialClient::Init() {
    if (!initialized) {
        Engine::Log::Debug("SOCIAL: local client started");
    }
    initialized = true;
}

void LocalSocialClient::LogAppEvent(std::string_view name, std::optional<double> valueToSum,
                                    const SocialParameters* parameters) {
    nlohmann::ordered_json line;
    line["event"] = name;
    // Tests whether a value was given, not whether it is zero: 0 is still written.
    if (valueToSum) {
        line["value"] = *valueToSum;
    }
    if (parameters) {
        line["params"] = *parameters;
    }
    AnalyticsLog::Append("app_events", std::move(line));
}

}  // namespace Orvo
