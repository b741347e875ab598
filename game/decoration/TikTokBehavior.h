#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

namespace Orvo {

/// Turns its object about local z in `segmentCount` steps per turn, like a clock hand.
class TikTokBehavior final : public Engine::Component {
public:
    int segmentCount = 4;
    float duration = 0.3f;
    float delay = 0.5f;
    Engine::Ease ease = Engine::Ease::OutBack;

    TikTokBehavior() = default;

    void VisitFields(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Sequence tween;
};

}  // namespace Orvo
