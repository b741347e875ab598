#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// A box of `size` around `center`, aligned with its object.
class BoxCollider : public Collider {
public:
    glm::vec3 size{1.0f};

    ColliderShape GetShape() const override;
    void VisitFields(FieldVisitor& v) override;
};

}  // namespace Engine
