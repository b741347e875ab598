/*
 * Records analytics calls locally: the user id and properties go both into memory and to
 * AnalyticsLog, events go only to the log, and the collection switch stays in memory. The
 * dependency check is a short thread that reports an answer fixed at construction. A mutex guards
 * the values in memory, as calls may come from that thread too.
 */
#include "game/services/LocalAnalyticsClient.h"

#include <cstdlib>

#include "game/services/AnalyticsLog.h"

namespace Orvo {

LocalAnalyticsClient::LocalAnalyticsClient()
    : LocalAnalyticsClient(std::getenv(UNAVAILABLE_ENV) == nullptr) {}

LocalAnalyticsClient::LocalAnalyticsClient(bool available) : dependenciesAvailable(available) {}

LocalAnalyticsClient::~LocalAnalyticsClient() {
    // Destroying a std::thread that is still joinable ends the process, so the destructor waits
    // for it.
    WaitForCheck();
}

void LocalAnalyticsClient::CheckAndFixDependenciesAsync(
    std::function<void(DependencyStatus)> done) {
    // Assigning to a joinable thread would also end the process, so an earlier check is joined
    // first. `done` runs on that thread and must not start or wait for a check itself, since a
    // thread cannot join itself.
    WaitForCheck();
    const DependencyStatus status =
        dependenciesAvailable ? DependencyStatus::Available : DependencyStatus::Unavailable;
    worker = std::thread([done = std::move(done), status] {
        if (done) {
            done(status);
        }
    });
}

void LocalAnalyticsClient::WaitForCheck() {
    if (worker.joinable()) {
        worker.join();
    }
}

void LocalAnalyticsClient::SetAnalyticsCollectionEnabled(bool enabled) {
    std::lock_guard lock(mutex);
    collectionEnabled = enabled;
}

void LocalAnalyticsClient::SetUserProperty(std::string_view name, std::string_view value) {
    {
        // The lock ends before the file is written, so readers of the properties do not wait for
        // the disk.
        std::lock_guard lock(mutex);
        userProperties.insert_or_assign(std::string(name), std::string(value));
    }
    AnalyticsLog::Append("analytics", {{"user_property", name}, {"value", value}});
}

void LocalAnalyticsClient::SetUserId(std::string_view id) {
    {
        std::lock_guard lock(mutex);
        userId = std::string(id);
    }
    AnalyticsLog::Append("analytics", {{"user_id", id}});
}

void LocalAnalyticsClient::LogEvent(std::string_view name) {
    LogEvent(name, {});
}

void LocalAnalyticsClient::LogEvent(std::string_view name,
                                    const std::vector<AnalyticsParameter>& parameters) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& p : parameters) {
        // When a name occurs twice, the later value wins.
        params[p.name] = p.value;
    }
    AnalyticsLog::Append("analytics", {{"event", name}, {"params", std::move(params)}});
}

bool LocalAnalyticsClient::IsCollectionEnabled() const {
    std::lock_guard lock(mutex);
    return collectionEnabled;
}

std::string LocalAnalyticsClient::UserId() const {
    std::lock_guard lock(mutex);
    return userId;
}

std::string LocalAnalyticsClient::UserProperty(std::string_view name) const {
    std::lock_guard lock(mutex);
    const auto it = userProperties.find(name);
    return it == userProperties.end() ? std::string() : it->second;
}

}  // namespace Orvo
