#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "engine/core/Component.h"

namespace Engine {

/// Stands in for a prefab component whose type is unknown; keeps its data untouched.
class MissingComponent final : public Component {
public:
    std::string typeName;
    nlohmann::json data;

    /// The kept data is declared as its JSON text, so a copy keeps it too.
    void VisitFields(FieldVisitor& v) override {
        v.Field("typeName", typeName);
        const std::string before = data.dump();
        std::string text = before;
        v.Field("data", text);
        if (text != before) {
            data = nlohmann::json::parse(text, nullptr, false);
        }
    }
};

}  // namespace Engine
