#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// A ball; the object's largest scale axis scales its radius.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    ColliderShape GetShape() const override;
    void VisitFields(FieldVisitor& v) override;
};

}  // namespace Engine
