/*
 * Turns one service report into a time-stamped line of JSON and appends it to the shared record
 * file; a failed append costs only a warning.
 */
#include "game/services/AnalyticsLog.h"

#include <chrono>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"
#include "engine/core/RotatingFile.h"
#include "engine/platform/DataFolder.h"

namespace Orvo {

void AnalyticsLog::Append(std::string_view service, nlohmann::ordered_json members) {
    using namespace std::chrono;
    nlohmann::ordered_json line;
    line["t"] = duration<double>(system_clock::now().time_since_epoch()).count();
    line["service"] = service;
    for (auto& [key, value] : members.items()) {
        // A member named "t" or "service" would replace the value set above.
        line[key] = std::move(value);
    }
    // Invalid UTF-8 is replaced; the default handler would throw.
    const std::string text =
        line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";

    static Engine::Global<std::mutex> mutex;
    // Threads append one at a time.
    std::lock_guard lock(*mutex);
    const std::optional<std::filesystem::path> file = Engine::DataFolder::Path(FILE_NAME);
    if (!file || !Engine::RotatingFile::AppendOnce(file->string(), text)) {
        Engine::Log::Warning("ANALYTICS: cannot append to {}", FILE_NAME);
    }
}

}  // namespace Orvo
