#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace Orvo {

/// Spins its object continuously by `speed` degrees per second about x, y and z.
class Rotate final : public Engine::Component {
public:
    glm::vec3 speed{0, 0, 0};

    void VisitFields(Engine::FieldVisitor& v) override;
    void Update() override;
};

}  // namespace Orvo
