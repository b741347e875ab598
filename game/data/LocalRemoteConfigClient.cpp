/*
 * Serves remote configuration from a URL or a local file. Fetch picks the source, and both sources
 * hand their text to Accept, which parses it and stages the result. Staged values wait in `values`
 * until Activate, and the typed reads forward to that same object.
 */
#include "game/data/LocalRemoteConfigClient.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/RunSettings.h"

namespace Orvo {

void LocalRemoteConfigClient::SetDefaults(
    std::map<std::string, RemoteValue, std::less<>> defaults) {
    values.SetDefaults(std::move(defaults));
}

void LocalRemoteConfigClient::Fetch(FetchDone done) {
    // An unset or empty setting selects the file, so the HTTP client is created only once a
    // download is wanted.
    const std::string url = Engine::RunSettings::Get(URL_SETTING, "");
    if (url.empty()) {
        FetchFile(std::move(done));
        return;
    }
    if (!http) {
        http = std::make_unique<Engine::HttpClient>();
    }
    // The callback can run after Fetch has returned, so it holds its own copy of url and takes
    // over done; `this` has to stay valid until then.
    http->Get(url, TIMEOUT_SECONDS, RemoteConfigValues::MAX_DOCUMENT_BYTES,
              [this, url, done = std::move(done)](const Engine::HttpResponse& response) {
                  if (!response.Ok()) {
                      Engine::Log::Warning("CONFIG: {}: {}; keeping the defaults", url,
                                           response.error);
                      done(FetchStatus::Failed);
                      return;
                  }
                  done(Accept(url, response.body));
              });
}

void LocalRemoteConfigClient::FetchFile(FetchDone done) {
    std::optional<std::filesystem::path> file = Engine::DataFolder::Path(FILE_NAME);
    std::error_code ec;
    // Starts as Failed so that a missing folder, a missing file and a failed read all report
    // failure; only Accept can change it.
    FetchStatus status = FetchStatus::Failed;
    // The error_code overload of exists reports a file system error as an absent file instead of
    // throwing.
    if (!file || !std::filesystem::exists(*file, ec)) {
        Engine::Log::Info("CONFIG: no {} and no {}; keeping the defaults", URL_SETTING, FILE_NAME);
    } else {
        std::string error;
        // One byte over the limit is enough to tell a document that is too large.
        std::optional<std::string> text =
            Engine::ReadFile(*file, &error, RemoteConfigValues::MAX_DOCUMENT_BYTES + 1);
        if (text) {
            status = Accept(file->string(), *text);
        } else {
            Engine::Log::Warning("CONFIG: {}: {}; keeping the defaults", file->string(), error);
        }
    }
    // Like a download, the fetch ends on a later frame, on the main thread.
    Engine::MainThreadQueue::Main().Post([done = std::move(done), status] { done(status); });
}

FetchStatus LocalRemoteConfigClient::Accept(const std::string& source, std::string_view text) {
    std::string error;
    std::optional<nlohmann::json> doc = RemoteConfigValues::Parse(text, &error);
    if (!doc) {
        Engine::Log::Warning("CONFIG: {}: {}; keeping the defaults", source, error);
        return FetchStatus::Failed;
    }
    // Reached only with a parsed document, so a rejected one leaves whatever was staged before in
    // place.
    values.Stage(std::move(*doc));
    return FetchStatus::Succeeded;
}

void LocalRemoteConfigClient::Activate() {
    values.Activate();
}

std::string LocalRemoteConfigClient::GetString(std::string_view key) const {
    return values.GetString(key);
}

int64_t LocalRemoteConfigClient::GetLong(std::string_view key) const {
    return values.GetLong(key);
}

double LocalRemoteConfigClient::GetDouble(std::string_view key) const {
    return values.GetDouble(key);
}

bool LocalRemoteConfigClient::GetBool(std::string_view key) const {
    return values.GetBool(key);
}

}  // namespace Orvo
