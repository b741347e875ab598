/*
 * Swells an object's scale in a repeating cycle timed by unscaled frame time, and puts the scale
 * back to one when disabled.
 */
#include "game/screens/ButtonPulse.h"

#include <glm/ext/scalar_constants.hpp>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Orvo {

void ButtonPulse::VisitFields(Engine::FieldVisitor& v) {
    v.Field("rate", rate);
    v.Field("amount", amount);
}

void ButtonPulse::Update() {
    phase = std::fmod(phase + Engine::Time::unscaledDeltaTime() * rate, 1.0f);
    // Phase 0 gives swell 0 and phase 0.5 gives 1, so with `amount` 0.08 the scale goes from 1 to
    // 1.08 and back without a jump when the phase wraps.
    const float swell = 0.5f - 0.5f * std::cos(phase * 2 * glm::pi<float>());
    GetTransform()->localScale = glm::vec3(1 + amount * swell);
}

void ButtonPulse::OnDisable() {
    phase = 0;
    GetTransform()->localScale = glm::vec3(1);
}

}  // namespace Orvo
