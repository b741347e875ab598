#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/frame/Singleton.h"
#include "game/services/AnalyticsClient.h"
#include "game/services/SocialClient.h"

namespace Orvo {

/// An analytics event waiting for its service.
struct QueuedAnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
};

/// A social-network app event waiting for its service; no map for a parameterless event.
struct QueuedSocialEvent {
    std::string name;
    std::optional<SocialParameters> parameters;
};

/// The one entry for game events: each goes to the analytics and the social-network service,
/// at once when that service is ready, else queued and flushed in order once it is.
class Analytics : public Singleton<Analytics> {
public:
    /// True once the analytics client confirmed its dependencies and its settings were
    /// applied; events wait in the queues until then. Never set back to false in a run.
    static bool Ready() { return ReadyFlag(); }
    /// Start-up marks analytics ready once it has applied the client's settings.
    static void MarkReady() { ReadyFlag() = true; }

    void Awake() override;
    /// Flushes the queues of the services that have become ready.
    void Update() override;

    /// Reports a parameterless event.
    void LogEvent(std::string_view name);
    /// Reports an event with one text parameter.
    void LogEvent(std::string_view name, std::string_view paramName, std::string_view paramValue);

    const std::vector<QueuedAnalyticsEvent>& QueuedAnalyticsEvents() const {
        return analyticsEvents;
    }
    const std::vector<QueuedSocialEvent>& QueuedSocialEvents() const { return socialEvents; }

private:
    static void SendAnalytics(std::string_view name, const std::vector<AnalyticsParameter>& params);

    static bool& ReadyFlag();
    // Oldest first; emptied whole by a flush, keeping their room.
    std::vector<QueuedAnalyticsEvent> analyticsEvents;
    std::vector<QueuedSocialEvent> socialEvents;
};

}  // namespace Orvo
