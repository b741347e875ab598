/*
 * Serves attribution data from a file: the data counts as available when the file exists, and a
 * missing file or a failed read both give empty text.
 */
#include "game/services/LocalAttributionClient.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"

namespace Orvo {

std::string LocalAttributionClient::GetAttributionData() {
    const std::optional<std::filesystem::path> file = Engine::DataFolder::Path(FILE_NAME);
    std::error_code ec;
    // The error_code overload does not throw; a failed check counts as no file.
    if (!file || !std::filesystem::exists(*file, ec)) {
        return {};
    }
    std::string error;
    std::optional<std::string> text = Engine::ReadFile(*file, &error, MAX_BYTES);
    if (!text) {
        Engine::Log::Warning("ATTRIBUTION: {}: {}; no attribution", file->string(), error);
        return {};
    }
    return std::move(*text);
}

void LocalAttributionClient::OnAttributionAvailable(std::function<void()> available) {
    const std::optional<std::filesystem::path> file = Engine::DataFolder::Path(FILE_NAME);
    std::error_code ec;
    if (file && std::filesystem::exists(*file, ec) && available) {
        // Runs inside this call, so the caller must have everything the callback uses ready
        // beforehand.
        available();
    }
}

}  // namespace Orvo
