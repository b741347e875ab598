#pragma once

#include <memory>
#include <string>

#include "engine/platform/HttpClient.h"
#include "game/data/RemoteConfigClient.h"
#include "game/data/RemoteConfigValues.h"

namespace Orvo {

/// The shipped remote-configuration client. A fetch reads one flat JSON object of key → value:
/// over HTTP(S) from the run setting FROSTING_REMOTE_CONFIG_URL when it is set, else from
/// "remote_config.json" in the data folder when that exists; otherwise the fetch fails and the
/// defaults stay. A document that is not a JSON object or is over 1 MB fails the fetch.
class LocalRemoteConfigClient : public RemoteConfigClient {
public:
    static constexpr const char* URL_SETTING = "FROSTING_REMOTE_CONFIG_URL";
    static constexpr const char* FILE_NAME = "remote_config.json";
    static constexpr double TIMEOUT_SECONDS = 5;

    void SetDefaults(std::map<std::string, RemoteValue, std::less<>> defaults) override;
    void Fetch(FetchDone done) override;
    void Activate() override;
    std::string GetString(std::string_view key) const override;
    int64_t GetLong(std::string_view key) const override;
    double GetDouble(std::string_view key) const override;
    bool GetBool(std::string_view key) const override;

private:
    void FetchFile(FetchDone done);
    /// Stages `text` when it is a valid document; how the fetch ended.
    FetchStatus Accept(const std::string& source, std::string_view text);

    RemoteConfigValues values;
    // Destroyed first: cancels a transfer in flight before `values` goes.
    std::unique_ptr<Engine::HttpClient> http;
};

}  // namespace Orvo
