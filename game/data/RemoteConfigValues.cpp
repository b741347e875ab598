/*
 * Holds remote configuration in layers and answers typed reads from them. A fetched text goes
 * through Parse, the resulting object waits in `staged`, and Activate filters it against the
 * defaults into `active`. The getters look in `active` first and then in `defaults`, checking the
 * type in both places, so a key that neither can answer reads as an empty string, zero or false.
 * Defaults must be set before Activate for its type filter to use them.
 */
#include "game/data/RemoteConfigValues.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Orvo {
namespace {

using Json = nlohmann::json;

// Indexed by the variant's alternative, so the order must stay that of RemoteValue: bool, int64_t,
// double, string.
const char* TypeName(const RemoteValue& value) {
    static constexpr const char* NAMES[] = {"a boolean", "an integer", "a number", "a string"};
    return NAMES[value.index()];
}

bool Fits(const Json& value, const RemoteValue& def) {
    return std::visit(
        [&value]<class T>(const T&) {
            if constexpr (std::is_same_v<T, bool>) {
                return value.is_boolean();
            } else if constexpr (std::is_same_v<T, int64_t>) {
                return value.is_number_integer();
            } else if constexpr (std::is_same_v<T, double>) {
                // Integers fit too: a default of 2.5 accepts a remote 3, while an integer default
                // refuses a remote 3.0.
                return value.is_number();
            } else {
                return value.is_string();
            }
        },
        def);
}

// Integers past the signed range keep their bit pattern, so a later 32-bit store keeps the
// low 32 bits.
int64_t AsLong(const Json& value) {
    // The parser stores non-negative integers as unsigned, so they take this branch;
    // 18446744073709551615 comes out as -1.
    return value.is_number_unsigned() ? static_cast<int64_t>(value.get<uint64_t>())
                                      : value.get<int64_t>();
}

}  // namespace

std::optional<Json> RemoteConfigValues::Parse(std::string_view text, std::string* error) {
    auto fail = [error](std::string reason) -> std::optional<Json> {
        if (error) {
            *error = std::move(reason);
        }
        return std::nullopt;
    };
    // Checked first, so an oversized text is never parsed; exactly 1048576 bytes still passes.
    if (text.size() > MAX_DOCUMENT_BYTES) {
        return fail(
            fmt::format("{} bytes is more than the {} accepted", text.size(), MAX_DOCUMENT_BYTES));
    }
    // With exceptions switched off, bad syntax gives a discarded value to test for instead of a
    // throw.
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        return fail("not JSON");
    }
    if (!doc.is_object()) {
        return fail("not a JSON object");
    }
    return doc;
}

void RemoteConfigValues::SetDefaults(std::map<std::string, RemoteValue, std::less<>> values) {
    defaults = std::move(values);
}

void RemoteConfigValues::Stage(Json fetched) {
    staged = std::move(fetched);
}

void RemoteConfigValues::Activate() {
    if (!staged) {
        return;
    }
    // Starts empty rather than from the previous values, so a key missing from the new document
    // falls back to its default.
    active = Json::object();
    for (auto& [key, value] : staged->items()) {
        // A key without a default passes unfiltered; the type checks in the getters then decide
        // whether it can be read.
        const RemoteValue* def = Default(key);
        if (def && !Fits(value, *def)) {
            Engine::Log::Warning("CONFIG: remote value of \"{}\" is not {}; keeping the default",
                                 key, TypeName(*def));
            continue;
        }
        active[key] = std::move(value);
    }
    staged.reset();
}

std::string RemoteConfigValues::GetString(std::string_view key) const {
    if (const Json* v = Active(key); v && v->is_string()) {
        return v->get<std::string>();
    }
    const RemoteValue* def = Default(key);
    return def && std::holds_alternative<std::string>(*def) ? std::get<std::string>(*def)
                                                            : std::string();
}

int64_t RemoteConfigValues::GetLong(std::string_view key) const {
    if (const Json* v = Active(key); v && v->is_number_integer()) {
        return AsLong(*v);
    }
    const RemoteValue* def = Default(key);
    return def && std::holds_alternative<int64_t>(*def) ? std::get<int64_t>(*def) : 0;
}

double RemoteConfigValues::GetDouble(std::string_view key) const {
    if (const Json* v = Active(key); v && v->is_number()) {
        return v->get<double>();
    }
    const RemoteValue* def = Default(key);
    // An integer default of 5 reads as 5.0 here; GetLong does not convert the other way and gives
    // 0 for a double default.
    if (def && std::holds_alternative<int64_t>(*def)) {
        return static_cast<double>(std::get<int64_t>(*def));
    }
    return def && std::holds_alternative<double>(*def) ? std::get<double>(*def) : 0.0;
}

bool RemoteConfigValues::GetBool(std::string_view key) const {
    if (const Json* v = Active(key); v && v->is_boolean()) {
        return v->get<bool>();
    }
    const RemoteValue* def = Default(key);
    return def && std::holds_alternative<bool>(*def) && std::get<bool>(*def);
}

const Json* RemoteConfigValues::Active(std::string_view key) const {
    auto it = active.find(key);
    return it == active.end() ? nullptr : &*it;
}

const RemoteValue* RemoteConfigValues::Default(std::string_view key) const {
    auto it = defaults.find(key);
    return it == defaults.end() ? nullptr : &it->second;
}

}  // namespace Orvo
