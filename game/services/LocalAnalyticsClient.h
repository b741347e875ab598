#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "game/services/AnalyticsClient.h"

namespace Orvo {

/// The analytics client of desktop and headless runs: the dependency check completes on a
/// worker thread and reports the dependencies available, unless the process was started
/// with FROSTING_ANALYTICS_UNAVAILABLE set. Events, user properties and the user id are
/// appended to the data folder's "analytics.jsonl" ({"service":"analytics",…}) and the
/// settings are also kept in memory.
class LocalAnalyticsClient : public AnalyticsClient {
public:
    /// The env var that makes the dependency check fail (any value).
    static constexpr const char* UNAVAILABLE_ENV = "FROSTING_ANALYTICS_UNAVAILABLE";

    /// Available unless UNAVAILABLE_ENV is set.
    LocalAnalyticsClient();
    explicit LocalAnalyticsClient(bool dependenciesAvailable);
    ~LocalAnalyticsClient() override;
    LocalAnalyticsClient(const LocalAnalyticsClient&) = delete;
    LocalAnalyticsClient& operator=(const LocalAnalyticsClient&) = delete;

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetUserId(std::string_view id) override;
    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name,
                  const std::vector<AnalyticsParameter>& parameters) override;

    /// Blocks until a started dependency check has called its continuation.
    void WaitForCheck();

    bool IsCollectionEnabled() const;
    std::string UserId() const;
    /// The value set for a user property; empty when it was never set.
    std::string UserProperty(std::string_view name) const;

private:
    const bool dependenciesAvailable;
    std::thread worker;
    mutable std::mutex mutex;
    bool collectionEnabled = false;
    std::string userId;
    std::map<std::string, std::string, std::less<>> userProperties;
};

}  // namespace Orvo
