/*
 * Passes each game event to two services, analytics and the social network, which become ready
 * independently. LogEvent sends to a ready service and queues for the other, so one event may be
 * sent and queued at the same time. Update later empties each queue once its own service is ready.
 */
#include "game/services/Analytics.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"

namespace Orvo {
namespace {

constexpr size_t INITIAL_ROOM = 4;

}  // namespace

// The single flag behind Ready and MarkReady; returning a reference lets both use it.
bool& Analytics::ReadyFlag() {
    static Engine::Global<bool> ready;
    return *ready;
}

void Analytics::Awake() {
    analyticsEvents.reserve(INITIAL_ROOM);
    socialEvents.reserve(INITIAL_ROOM);
}

void Analytics::LogEvent(std::string_view name) {
    if (Ready()) {
        SendAnalytics(name, {});
    } else {
        analyticsEvents.push_back({std::string(name), {}});
    }
    SocialClient& social = SocialClient::Get();
    if (social.IsInitialized()) {
        social.LogAppEvent(name, std::nullopt, nullptr);
    } else {
        socialEvents.push_back({std::string(name), std::nullopt});
    }
}

void Analytics::LogEvent(std::string_view name, std::string_view paramName,
                         std::string_view paramValue) {
    std::vector<AnalyticsParameter> params{{std::string(paramName), std::string(paramValue)}};
    if (Ready()) {
        SendAnalytics(name, params);
    } else {
        analyticsEvents.push_back({std::string(name), std::move(params)});
    }
    // Built from the views again, because `params` may already have been moved into the queue.
    SocialParameters map{{std::string(paramName), std::string(paramValue)}};
    SocialClient& social = SocialClient::Get();
    if (social.IsInitialized()) {
        social.LogAppEvent(name, 1.0, &map);
    } else {
        socialEvents.push_back({std::string(name), std::move(map)});
    }
}

void Analytics::Update() {
    if (!analyticsEvents.empty() && Ready()) {
        for (const QueuedAnalyticsEvent& e : analyticsEvents) {
            SendAnalytics(e.name, e.parameters);
        }
        analyticsEvents.clear();
    }
    if (!socialEvents.empty() && SocialClient::Get().IsInitialized()) {
        SocialClient& social = SocialClient::Get();
        for (const QueuedSocialEvent& e : socialEvents) {
            // A null map marks an event without parameters, which differs from an empty map.
            social.LogAppEvent(e.name, 1.0, e.parameters ? &*e.parameters : nullptr);
        }
        socialEvents.clear();
    }
}

void Analytics::SendAnalytics(std::string_view name,
                              const std::vector<AnalyticsParameter>& params) {
    // Caught per event: an exception escaping into Update would skip the clear, and events already
    // sent would go out again on the next flush.
    try {
        if (params.empty()) {
            AnalyticsClient::Get().LogEvent(name);
        } else {
            AnalyticsClient::Get().LogEvent(name, params);
        }
    } catch (const std::exception& e) {
        Engine::Log::Error("ANALYTICS: {}: {}", name, e.what());
    }
}

}  // namespace Orvo
