#pragma once

#include <memory>

namespace Orvo {

/// The outside social-network app-event service, as the game calls it.
class SocialClient {
public:
    virtual ~SocialClient() = default;

    /// Starts the client, with no callbacks.
    virtual void Init() = 0;

    /// The client of this run (a LocalSocialClient unless one was set).
    static SocialClient& Get();
    /// Replaces the client (tests install fakes; nullptr restores the default).
    static void Set(std::unique_ptr<SocialClient> client);
};

}  // namespace Orvo
