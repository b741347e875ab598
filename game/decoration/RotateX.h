#pragma once

#include "engine/core/Component.h"

namespace Orvo {

/// Spins its object about x by `speed` degrees per second, the angle kept within a turn.
class RotateX final : public Engine::Component {
public:
    float speed = 0;

    void VisitFields(Engine::FieldVisitor& v) override;
    void Update() override;

    float Angle() const { return angle; }

private:
    float angle = 0;
};

}  // namespace Orvo
