/*
 * Supports the checked reads of outside JSON: a non-object parent and an absent key both give
 * null, which ReadChecked treats as missing, without a warning.
 */
#include "engine/core/CheckedJson.h"

#include "engine/core/Log.h"

namespace Engine::CheckedJson {

void WrongType(std::string_view source, std::string_view field, std::string_view expected) {
    Log::Warning("RESOURCE: {}: field '{}' should be {}; default kept", source, field, expected);
}

const nlohmann::json* Member(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) {
        return nullptr;
    }
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

}  // namespace Engine::CheckedJson
