/*
 * Mirrors one JSON object in a typed map: the constructor loads it, setters change the map and
 * raise a dirty flag, and Save rewrites the whole file from the map. Setters compare before
 * storing, so setting the same value again causes no disk write. Nothing here locks, so threads
 * must not use a store at the same time.
 */
#include "engine/platform/SettingsStore.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"

namespace Engine {
namespace {

Global<CurrentOne<SettingsStore>> current;

// The JSON number becomes an int when it is an integer in range, a float otherwise.
bool ToInt(const nlohmann::json& j, int& out) {
    // The result decides whether out may be used, as out is written even when the value does not
    // fit. The parser keeps non-negative integers as unsigned, so 3000000000 takes this branch and
    // fails against 2147483647.
    if (j.is_number_unsigned()) {
        const auto v = j.get<uint64_t>();
        out = static_cast<int>(v);
        return v <= static_cast<uint64_t>(std::numeric_limits<int>::max());
    }
    if (j.is_number_integer()) {
        const auto v = j.get<int64_t>();
        out = static_cast<int>(v);
        return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
    }
    return false;
}

}  // namespace

SettingsStore::SettingsStore() : SettingsStore(DataFolder::Get() / FILE_NAME) {}

SettingsStore::SettingsStore(std::filesystem::path file) : file(std::move(file)) {
    Load();
    // Stores nest through this link: the last one built must be the first destroyed, or the
    // destructor would restore the wrong one.
    previous = current->object;
    current->object = this;
}

SettingsStore::~SettingsStore() {
    FlushIfDirty();
    current->object = previous;
}

SettingsStore& SettingsStore::Current() {
    // Needs a living store; HasCurrent tells whether there is one.
    return *current->object;
}
bool SettingsStore::HasCurrent() {
    return current->object != nullptr;
}

void SettingsStore::Load() {
    std::string error;
    const std::optional<std::string> text = ReadFile(file, &error);
    if (!text) {
        // No file is the first run, not a fault.
        std::error_code ec;
        // This overload of exists does not throw; if the check itself fails, the file is treated
        // as missing.
        if (std::filesystem::exists(file, ec)) {
            KeepAside(fmt::format("unreadable ({})", error));
        }
        return;
    }
    // With exceptions off, a syntax error gives a discarded value, which is not an object, so the
    // next check covers both broken text and a wrong root.
    const nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
    if (!root.is_object()) {
        KeepAside("not a JSON object");
        return;
    }
    int skipped = 0;
    // Entries go straight into values, not through Store, so a fresh load is not dirty. An integer
    // outside the int range is not a float to the parser either, so it is skipped, as are
    // booleans, nulls, arrays and nested objects.
    for (const auto& [key, j] : root.items()) {
        int asInt = 0;
        if (ToInt(j, asInt)) {
            values.emplace(key, asInt);
        } else if (j.is_number_float() && std::isfinite(j.get<double>()) &&
                   std::abs(j.get<double>()) <= std::numeric_limits<float>::max()) {
            values.emplace(key, j.get<float>());
        } else if (j.is_string()) {
            values.emplace(key, j.get<std::string>());
        } else {
            ++skipped;
        }
    }
    if (skipped > 0) {
        Log::Warning("SETTINGS: {}: skipped {} values that are not an int, float or text",
                     file.string(), skipped);
    }
}

void SettingsStore::KeepAside(std::string_view what) const {
    const auto kept = AtomicFile::KeepAside(file);
    Log::Warning("SETTINGS: {}: {}; starting with no settings (the old file is kept as {})",
                 file.string(), what, kept ? kept->filename().string() : std::string("nothing"));
}

template <class T>
const T* SettingsStore::Find(std::string_view key) const {
    const auto it = values.find(key);
    // get_if gives null on a type mismatch, so a wrong type looks the same as a missing key.
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

// Another type counts as a change: SetFloat with 1.0 over the int 1 replaces it, and GetInt then
// gives its fallback.
template <class T>
void SettingsStore::Store(std::string_view key, T value) {
    const auto it = values.find(key);
    if (it == values.end()) {
        values.emplace(std::string(key), std::move(value));
        dirty = true;
    } else if (const T* old = std::get_if<T>(&it->second); old == nullptr || !(*old == value)) {
        it->second = std::move(value);
        dirty = true;
    }
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
    const int* v = Find<int>(key);
    return v ? *v : fallback;
}

void SettingsStore::SetInt(std::string_view key, int value) {
    Store(key, value);
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
    const float* v = Find<float>(key);
    return v ? *v : fallback;
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Warning("SETTINGS: refused {} for '{}': only finite numbers are stored", value, key);
        return;
    }
    Store(key, value);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(fallback);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    // Compared as a view first, so an unchanged text builds no string.
    const std::string* old = Find<std::string>(key);
    if (old == nullptr || *old != value) {
        Store(key, std::string(value));
    }
}

bool SettingsStore::HasKey(std::string_view key) const {
    return values.find(key) != values.end();
}

void SettingsStore::DeleteKey(std::string_view key) {
    if (const auto it = values.find(key); it != values.end()) {
        values.erase(it);
        dirty = true;
    }
}

void SettingsStore::DeleteAll() {
    // Keeps an earlier unsaved change pending even if the map is already empty.
    dirty = dirty || !values.empty();
    values.clear();
}

bool SettingsStore::Save() {
    nlohmann::json root = nlohmann::json::object();
    for (const auto& entry : values) {
        // A named reference: clang before 16 cannot capture a structured binding.
        const std::string& key = entry.first;
        // The JSON kind follows the stored type: 2.0f is written as 2.0 and loads as a float
        // again.
        std::visit([&root, &key](const auto& v) { root[key] = v; }, entry.second);
    }
    // A failed write is logged by AtomicFile; the next change tries again.
    dirty = false;
    // Text that is not UTF-8 is written with replacement characters rather than refused.
    return AtomicFile::Write(file,
                             root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
}

void SettingsStore::FlushIfDirty() {
    if (dirty) {
        Save();
    }
}

}  // namespace Engine
