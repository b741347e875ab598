/*
 * Turns a light's settings and orientation into the global shader values that surfaces are lit
 * with.
 */
#include "engine/render/Light.h"

#include "engine/core/Transform.h"
#include "engine/render/Shader.h"

namespace Engine {

void Light::VisitFields(FieldVisitor& v) {
    v.Field("type", type);
    v.Field("color", color);
    v.Field("intensity", intensity);
    v.Field("ambientColor", ambientColor);
}

glm::vec3 Light::GetDirectionToLight() const {
    const Transform* t = GetTransform();
    // Negated because the light shines along its forward axis. The fallback matches an unrotated
    // light.
    return t ? -t->Forward() : glm::vec3(0, 0, -1);
}

// Both branches set the same three globals, so passing null also replaces the values of an earlier
// light instead of leaving them in force.
void Light::PublishGlobals(const Light* light) {
    if (light) {
        Shader::SetGlobalVector("_LightDirection", glm::vec4(light->GetDirectionToLight(), 0));
        Shader::SetGlobalColor("_LightColor", light->color * light->intensity);
        Shader::SetGlobalColor("_AmbientColor", light->ambientColor);
    } else {
        // Unlit scenes still show their surfaces, flatly.
        Shader::SetGlobalVector("_LightDirection", {0, 1, 0, 0});
        Shader::SetGlobalColor("_LightColor", Color::Black());
        Shader::SetGlobalColor("_AmbientColor", Color::White());
    }
}

}  // namespace Engine
