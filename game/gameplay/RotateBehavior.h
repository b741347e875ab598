#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace Orvo {

/// Turns its object about the surface's normal (local z) from `from` to `to` degrees, for ever.
class RotateBehavior final : public Engine::Component {
public:
    float duration = 2;
    float from = 0;
    float to = 360;
    Engine::LoopType loopType = Engine::LoopType::Incremental;
    Engine::Ease ease = Engine::Ease::Linear;

    RotateBehavior() = default;
    /// Copies the settings; the tween stays with the original.
    RotateBehavior(const RotateBehavior& other)
        : Component(other),
          duration(other.duration),
          from(other.from),
          to(other.to),
          loopType(other.loopType),
          ease(other.ease) {}

    void VisitFields(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Tween tween;
};

}  // namespace Orvo
