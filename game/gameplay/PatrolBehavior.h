#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace Orvo {

/// Moves its object back and forth between its start and `Destination` (local coordinates).
class PatrolBehavior final : public Engine::Component {
public:
    glm::vec3 Destination{0, 0, 0};
    float duration = 2;
    Engine::Ease ease = Engine::Ease::InOutQuad;
    Engine::LoopType loopType = Engine::LoopType::Yoyo;

    PatrolBehavior() = default;
    /// Copies the settings; the tween stays with the original.
    PatrolBehavior(const PatrolBehavior& other)
        : Component(other),
          Destination(other.Destination),
          duration(other.duration),
          ease(other.ease),
          loopType(other.loopType) {}

    void VisitFields(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Tween tween;
};

}  // namespace Orvo
