#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// A capsule of total `height` along the local axis `direction` (0 x, 1 y, 2 z).
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    ColliderShape GetShape() const override;
    void VisitFields(FieldVisitor& v) override;
};

}  // namespace Engine
