#pragma once

#include <glm/vec3.hpp>

#include "game/decoration/LoopingMotion.h"

namespace Orvo {

/// Moves its object back and forth between its start and `Destination` (local coordinates).
class PatrolBehavior final : public LoopingMotion {
public:
    glm::vec3 Destination{0, 0, 0};

    PatrolBehavior() : LoopingMotion(Engine::Ease::InOutQuad, Engine::LoopType::Yoyo) {}

    void VisitFields(Engine::FieldVisitor& v) override;
    void Awake() override;
};

}  // namespace Orvo
