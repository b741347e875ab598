/*
 * Derives the camera's angle from the stored design angle on every call, so refitting each frame
 * never compounds.
 */
#include "game/decoration/ViewFit.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace Orvo {

void ViewFit::VisitFields(Engine::FieldVisitor& v) {
    v.Field("fieldOfView", fieldOfView);
}

float ViewFit::FieldOfView(float designed, float aspect) {
    if (aspect <= 0 || aspect >= DESIGN_ASPECT) {
        return designed;
    }
    // Visible half width is tan(half angle) times aspect, so keeping it constant scales the
    // tangent: 50° at aspect 0.45 becomes about 60.5°.
    const float halfTan = std::tan(glm::radians(designed) * 0.5f) * DESIGN_ASPECT / aspect;
    return glm::degrees(2 * std::atan(halfTan));
}

void ViewFit::Fit() {
    if (auto* camera = GetComponent<Engine::Camera>()) {
        camera->fieldOfView = FieldOfView(fieldOfView, camera->GetAspect());
    }
}

}  // namespace Orvo
