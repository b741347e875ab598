#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>

namespace Engine::CheckedJson {

/// Warns that `field` of `source` has the wrong type; the caller keeps its default.
void WrongType(std::string_view source, std::string_view field, std::string_view expected);

/// The member `key` of `object`, or null when `object` is not an object or lacks it.
const nlohmann::json* Member(const nlohmann::json& object, const char* key);

template <class T>
bool HoldsType(const nlohmann::json& j) {
    if constexpr (std::is_same_v<T, bool>) {
        return j.is_boolean();
    } else if constexpr (std::is_same_v<T, int>) {
        if (j.is_boolean()) {
            return true;
        }
        constexpr auto LOW = std::numeric_limits<int>::min();
        constexpr auto HIGH = std::numeric_limits<int>::max();
        return (j.is_number_unsigned() && j.get<uint64_t>() <= HIGH) ||
               (j.is_number_integer() && !j.is_number_unsigned() && j.get<int64_t>() >= LOW &&
                j.get<int64_t>() <= HIGH);
    } else if constexpr (std::is_floating_point_v<T>) {
        return j.is_number() && std::isfinite(j.get<double>()) &&
               std::abs(j.get<double>()) <= std::numeric_limits<T>::max();
    } else {
        static_assert(std::is_same_v<T, std::string>);
        return j.is_string();
    }
}

template <class T>
constexpr std::string_view TypeName() {
    if constexpr (std::is_same_v<T, bool>) {
        return "true or false";
    } else if constexpr (std::is_same_v<T, int>) {
        return "a whole number";
    } else if constexpr (std::is_floating_point_v<T>) {
        return "a number";
    } else {
        return "a string";
    }
}

/// The one way outside JSON reaches a value: a missing value keeps the default, a value of
/// another type warns, naming the file and the field, and keeps the default. True if read.
template <class T>
bool ReadChecked(const nlohmann::json* j, T& value, std::string_view source,
                 std::string_view field) {
    if (!j) {
        return false;
    }
    if (!HoldsType<T>(*j)) {
        WrongType(source, field, TypeName<T>());
        return false;
    }
    value = j->get<T>();
    return true;
}

}  // namespace Engine::CheckedJson
