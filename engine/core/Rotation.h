#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine {

/// Rotation from Euler angles in degrees, applied z, then x, then y.
glm::quat EulerToQuat(const glm::vec3& degrees);
/// Euler angles in degrees (each in [0, 360)) of a rotation, in the same convention.
glm::vec3 QuatToEuler(const glm::quat& rotation);
/// The rotation that turns +z to `forward` and +y as close to `up` as it can.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = {0, 1, 0});

}  // namespace Engine
