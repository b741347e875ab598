#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Orvo {

/// The outside install-attribution service, as the game calls it.
class AttributionClient {
public:
    virtual ~AttributionClient() = default;

    /// The attribution data as JSON text; empty when there is none.
    virtual std::string GetAttributionData() = 0;
    /// Calls `available` (on the main thread) once attribution data can be read.
    virtual void OnAttributionAvailable(std::function<void()> available) = 0;

    /// The client of this run (a LocalAttributionClient unless one was set).
    static AttributionClient& Get();
    /// Replaces the client (tests install fakes; nullptr restores the default).
    static void Set(std::unique_ptr<AttributionClient> client);
};

}  // namespace Orvo
