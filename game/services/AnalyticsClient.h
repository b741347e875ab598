#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Orvo {

/// The result of the analytics client's check of its platform dependencies.
enum class DependencyStatus { Available, Unavailable };

/// One (name, text value) parameter of an analytics event.
struct AnalyticsParameter {
    std::string name;
    std::string value;
};

/// The outside analytics service, as the game calls it.
class AnalyticsClient {
public:
    /// The user property the service predefines for how the player signed up.
    static constexpr const char* USER_PROPERTY_SIGN_UP_METHOD = "sign_up_method";

    virtual ~AnalyticsClient() = default;

    /// Checks and fixes the platform dependencies without blocking; `done` runs once, on
    /// whichever thread completes the check.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    /// Logs an event without parameters; may throw when the service refuses it.
    virtual void LogEvent(std::string_view name) = 0;
    /// Logs an event with parameters; may throw when the service refuses it.
    virtual void LogEvent(std::string_view name,
                          const std::vector<AnalyticsParameter>& parameters) = 0;

    /// The client of this run (a LocalAnalyticsClient unless one was set).
    static AnalyticsClient& Get();
    /// Replaces the client (tests install fakes; nullptr restores the default).
    static void Set(std::unique_ptr<AnalyticsClient> client);
};

}  // namespace Orvo
