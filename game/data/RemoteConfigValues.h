#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Orvo {

/// A registered default; its alternative also fixes which JSON type the key accepts.
using RemoteValue = std::variant<bool, int64_t, double, std::string>;

/// The defaults, the last fetched and the active remote values of the remote-configuration
/// client. Reads fall back from the active value to the registered default.
class RemoteConfigValues {
public:
    /// Larger documents are refused: the configuration is a handful of keys.
    static constexpr size_t MAX_DOCUMENT_BYTES = 1024 * 1024;

    /// A flat JSON object of key → value; nothing (and the reason in `error`) for text that
    /// is larger than MAX_DOCUMENT_BYTES, not JSON, or not an object.
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string* error = nullptr);

    /// Replaces the registered defaults.
    void SetDefaults(std::map<std::string, RemoteValue, std::less<>> values);
    /// Keeps a fetched document until Activate.
    void Stage(nlohmann::json fetched);
    /// Makes the staged values the active ones; a value whose JSON type does not fit its
    /// key's default is dropped with one warning.
    void Activate();

    std::string GetString(std::string_view key) const;
    int64_t GetLong(std::string_view key) const;
    double GetDouble(std::string_view key) const;
    bool GetBool(std::string_view key) const;

private:
    const nlohmann::json* Active(std::string_view key) const;
    const RemoteValue* Default(std::string_view key) const;

    std::map<std::string, RemoteValue, std::less<>> defaults;
    std::optional<nlohmann::json> staged;
    nlohmann::json active = nlohmann::json::object();
};

}  // namespace Orvo
