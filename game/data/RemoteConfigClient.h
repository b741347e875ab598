#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/data/RemoteConfigValues.h"

namespace Orvo {

/// How a remote-configuration fetch ended.
enum class FetchStatus { Succeeded, Failed, Cancelled };

/// The remote-configuration service as the game uses it: defaults, one fetch, activation and
/// typed reads. A key without an activated value yields its registered default.
class RemoteConfigClient {
public:
    using FetchDone = std::function<void(FetchStatus)>;

    virtual ~RemoteConfigClient() = default;

    /// Registers the default of each key.
    virtual void SetDefaults(std::map<std::string, RemoteValue, std::less<>> defaults) = 0;
    /// Starts a fetch and returns at once; `done` runs once, on the main thread.
    virtual void Fetch(FetchDone done) = 0;
    /// Makes the last fetched values the ones read (nothing new after a failed fetch).
    virtual void Activate() = 0;
    virtual std::string GetString(std::string_view key) const = 0;
    virtual int64_t GetLong(std::string_view key) const = 0;
    virtual double GetDouble(std::string_view key) const = 0;
    virtual bool GetBool(std::string_view key) const = 0;

    /// The client of this run (the local one unless a test installed another).
    static RemoteConfigClient& Get();
    /// Replaces the client; nullptr goes back to the local one.
    static void Set(std::unique_ptr<RemoteConfigClient> client);
};

}  // namespace Orvo
