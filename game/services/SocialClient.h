#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Orvo {

/// The parameters of an app event.
using SocialParameters = std::map<std::string, std::string, std::less<>>;

/// The outside social-network app-event service, as the game calls it.
class SocialClient {
public:
    virtual ~SocialClient() = default;

    /// Starts the client, with no callbacks.
    virtual void Init() = 0;
    /// True once Init has completed.
    virtual bool IsInitialized() const = 0;
    /// Logs an app event with an optional value to sum and optional parameters.
    virtual void LogAppEvent(std::string_view name, std::optional<double> valueToSum,
                             const SocialParameters* parameters) = 0;

    /// The client of this run (a LocalSocialClient unless one was set).
    static SocialClient& Get();
    /// Replaces the client (tests install fakes; nullptr restores the default).
    static void Set(std::unique_ptr<SocialClient> client);
};

}  // namespace Orvo
