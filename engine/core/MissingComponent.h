#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "engine/core/Component.h"

namespace Engine {

/// Stands in for a prefab component whose type is unknown; keeps its data untouched.
class MissingComponent final : public Component {
public:
    MissingComponent() = default;
    MissingComponent(const MissingComponent&) = default;

    std::string typeName;
    nlohmann::json data;
};

}  // namespace Engine
