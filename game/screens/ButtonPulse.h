#pragma once

#include "engine/core/Component.h"

namespace Orvo {

/// Draws the eye to a button by gently swelling and shrinking it while enabled.
class ButtonPulse : public Engine::Component {
public:
    /// Pulses per second.
    float rate = 1.2f;
    /// Largest scale reached, above 1.
    float amount = 0.08f;

    void VisitFields(Engine::FieldVisitor& v) override;
    void Update() override;
    void OnDisable() override;

private:
    float phase = 0;
};

}  // namespace Orvo
