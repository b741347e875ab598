#pragma once

#include "game/decoration/LoopingMotion.h"

namespace Orvo {

/// Turns its object about the surface's normal (local z) from `from` to `to` degrees, for ever.
class RotateBehavior final : public LoopingMotion {
public:
    float from = 0;
    float to = 360;

    RotateBehavior() : LoopingMotion(Engine::Ease::Linear, Engine::LoopType::Incremental) {}

    void VisitFields(Engine::FieldVisitor& v) override;
    void Awake() override;
};

}  // namespace Orvo
