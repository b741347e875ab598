#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace Engine {

enum class LightType { Directional };

/// A directional light: it shines along its object's +z. The renderer hands the first live
/// light to the shaders as "_LightDirection" (towards the light), "_LightColor" (colour ×
/// intensity) and "_AmbientColor".
class Light final : public Component {
public:
    LightType type = LightType::Directional;
    Color color{1, 0.97f, 0.92f, 1};
    float intensity = 1;
    /// The light that reaches every surface from all around.
    Color ambientColor{0.36f, 0.36f, 0.40f, 1};

    void VisitFields(FieldVisitor& v) override;

    /// The world direction from a lit surface towards the light.
    glm::vec3 GetDirectionToLight() const;
    /// Sets the light's shader values (and neutral ones when there is no light).
    static void PublishGlobals(const Light* light);
};

}  // namespace Engine
