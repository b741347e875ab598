#pragma once

#include "engine/core/Component.h"

namespace Orvo {

/// Widens the vertical field of view of the camera on its object on screens taller than
/// 9:16, so that the width the level is made for stays in view: a key or obstacle near the
/// edge of the play area is not cut off on a tall phone.
class ViewFit final : public Engine::Component {
public:
    /// The screen shape the levels are made for, width over height.
    static constexpr float DESIGN_ASPECT = 9.0f / 16.0f;

    /// The vertical field of view, in degrees, on screens of DESIGN_ASPECT and wider.
    float fieldOfView = 50;

    void VisitFields(Engine::FieldVisitor& v) override;
    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }

    /// The vertical field of view that shows at `aspect` at least the width `designed`
    /// shows at DESIGN_ASPECT.
    static float FieldOfView(float designed, float aspect);
    /// Sets the camera's field of view for the screen it draws on now.
    void Fit();
};

}  // namespace Orvo
