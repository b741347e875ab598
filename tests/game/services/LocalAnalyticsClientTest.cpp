/*
 * Checks that the local analytics client gives its dependency answer on a thread other than the
 * caller's, and that an environment variable turns that answer to Unavailable.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <thread>

#include "game/services/LocalAnalyticsClient.h"

namespace Orvo {
namespace {

struct CheckResult {
    std::optional<DependencyStatus> status;
    std::thread::id thread;
};

CheckResult RunCheck(LocalAnalyticsClient& client) {
    CheckResult result;
    // The callback writes to a local by reference, so the wait below must finish before this
    // function returns.
    client.CheckAndFixDependenciesAsync([&result](DependencyStatus status) {
        result.status = status;
        result.thread = std::this_thread::get_id();
    });
    client.WaitForCheck();
    return result;
}

TEST(LocalAnalyticsClientTest, ReportsOnAWorkerThreadUnlessTheProcessSaysUnavailable) {
    unsetenv(LocalAnalyticsClient::UNAVAILABLE_ENV);
    LocalAnalyticsClient available;
    const CheckResult ok = RunCheck(available);
    EXPECT_EQ(ok.status, DependencyStatus::Available);
    EXPECT_NE(ok.thread, std::this_thread::get_id());

    setenv(LocalAnalyticsClient::UNAVAILABLE_ENV, "1", 1);
    LocalAnalyticsClient unavailable;
    // Cleared before the check runs, so the client must have read the variable when it was
    // constructed. Clearing it here also keeps it from later tests.
    unsetenv(LocalAnalyticsClient::UNAVAILABLE_ENV);
    EXPECT_EQ(RunCheck(unavailable).status, DependencyStatus::Unavailable);
}

}  // namespace
}  // namespace Orvo
