#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

/// Small typed values under text keys (switches, counters, the language), kept in one JSON
/// file. Changes stay in memory until FlushIfDirty or Save writes the file atomically.
class SettingsStore {
public:
    /// The file name inside the data folder.
    static constexpr std::string_view FILE_NAME = "settings.json";

    /// Loads "settings.json" from the data folder.
    SettingsStore();
    /// Loads `file`; a missing or damaged file gives an empty store and one warning.
    explicit SettingsStore(std::filesystem::path file);
    /// Writes pending changes, then hands "current" back to the previous store.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    /// The store of this run (the most recently constructed one still alive).
    static SettingsStore& Current();
    static bool HasCurrent();

    /// The int under `key`, or `fallback` when the key is missing or holds another type.
    int GetInt(std::string_view key, int fallback = 0) const;
    void SetInt(std::string_view key, int value);
    /// The float under `key`, or `fallback` when the key is missing or holds another type.
    float GetFloat(std::string_view key, float fallback = 0) const;
    /// Stores a finite value; NaN and infinities are refused with one warning (JSON has none).
    void SetFloat(std::string_view key, float value);
    /// The text under `key`, or `fallback` when the key is missing or holds another type.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the file now; false (logged) when the write fails.
    bool Save();
    /// Writes once if anything changed since the last write (end of every frame, and at quit).
    void FlushIfDirty();
    /// True when changes wait to be written.
    bool IsDirty() const { return dirty; }
    const std::filesystem::path& FilePath() const { return file; }

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    /// Moves the unreadable file aside with one warning saying `what` was wrong with it.
    void KeepAside(std::string_view what) const;
    template <class T>
    void Store(std::string_view key, T value);
    template <class T>
    const T* Find(std::string_view key) const;

    std::filesystem::path file;
    std::map<std::string, Value, std::less<>> values;
    bool dirty = false;
    SettingsStore* previous = nullptr;
};

}  // namespace Engine
