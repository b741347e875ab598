/*
 * Looks settings up in two layers: a mutex-guarded map filled by Set, then the process
 * environment. Get and GetBool both go through Find, which reads afresh on each call, so a later
 * Set or Clear shows at the next lookup. An empty value counts as found; only a missing key falls
 * through to the next layer.
 */
#include "engine/platform/RunSettings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"

namespace Engine {
namespace {

struct Values {
    std::mutex mutex;
    std::map<std::string, std::string, std::less<>> commandLine;
};

Values& State() {
    static Global<Values> values;
    return *values;
}

std::optional<std::string> Find(std::string_view key) {
    Values& values = State();
    {
        // The text is copied out while the lock is held, since another thread's Set could replace
        // it afterwards.
        std::lock_guard lock(values.mutex);
        if (auto it = values.commandLine.find(key); it != values.commandLine.end()) {
            return it->second;
        }
    }
    // getenv needs a terminated string, which a string_view does not promise.
    if (const char* env = std::getenv(std::string(key).c_str())) {
        return std::string(env);
    }
    return std::nullopt;
}

std::string Lowered(std::string text) {
    // tolower is undefined for most negative values, hence the unsigned char parameter.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void RunSettings::SetFromCommandLine(const std::vector<std::string>& assignments) {
    for (const std::string& assignment : assignments) {
        const size_t equals = assignment.find('=');
        if (equals == std::string::npos || equals == 0) {
            Log::Warning("SETTINGS: ignored '--set {}': expected KEY=VALUE", assignment);
            continue;
        }
        // The first equals sign splits: A=b=c stores b=c under A, and A= stores an empty text that
        // still hides the environment's A.
        Set(assignment.substr(0, equals), assignment.substr(equals + 1));
    }
}

void RunSettings::Set(std::string key, std::string value) {
    Values& values = State();
    std::lock_guard lock(values.mutex);
    values.commandLine.insert_or_assign(std::move(key), std::move(value));
}

std::string RunSettings::Get(std::string_view key, std::string_view fallback) {
    return Find(key).value_or(std::string(fallback));
}

bool RunSettings::GetBool(std::string_view key, bool fallback) {
    const std::optional<std::string> raw = Find(key);
    if (!raw) {
        return fallback;
    }
    const std::string value = Lowered(*raw);
    if (value == "1" || value == "true" || value == "yes" || value == "on") {
        return true;
    }
    if (value == "0" || value == "false" || value == "no" || value == "off") {
        return false;
    }
    Log::Warning("SETTINGS: {}='{}' is not a switch; using {}", key, *raw, fallback ? 1 : 0);
    return fallback;
}

void RunSettings::Clear() {
    Values& values = State();
    std::lock_guard lock(values.mutex);
    values.commandLine.clear();
}

}  // namespace Engine
