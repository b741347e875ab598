#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Mesh.h"

namespace Engine {

/// Where a draw goes in its camera's list: by queue; opaque queues front to back by the far
/// side of the bounds, so that the wide surfaces behind everything (a table, a plate) come after
/// what covers them and their hidden pixels fail the depth test unshaded; from queue 2500 on,
/// back to front by the origin, for blending. Ties keep the gathering order, so the order never
/// depends on where anything sits in memory.
struct DrawOrder {
    int queue;
    float depth;
    int gathered;

    static constexpr int FIRST_BACK_TO_FRONT = 2500;

    /// The key of `mesh` drawn with `model` in `queue`, seen from `eye` looking along `forward`.
    static DrawOrder Of(const Mesh& mesh, const glm::mat4& model, int queue, const glm::vec3& eye,
                        const glm::vec3& forward, int gathered);
    /// The key of something without bounds at `position` (particles).
    static DrawOrder At(const glm::vec3& position, int queue, const glm::vec3& eye,
                        const glm::vec3& forward, int gathered);

    bool operator<(const DrawOrder& other) const;
};

}  // namespace Engine
