#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <limits>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace TestSupport {

/// The viewport rectangle (low, high corners; 0..1 is on screen) that the meshes under `root`
/// cover as `camera` sees them, from the corners of each mesh's bounds.
inline std::pair<glm::vec2, glm::vec2> ViewportBounds(const Engine::GameObject& root,
                                                      const Engine::Camera& camera) {
    glm::vec2 low(std::numeric_limits<float>::max());
    glm::vec2 high(-std::numeric_limits<float>::max());
    std::vector<Engine::MeshFilter*> filters;
    root.GetComponentsInChildren(filters);
    for (const Engine::MeshFilter* filter : filters) {
        if (!filter->GetMesh()) {
            continue;
        }
        glm::vec3 a, b;
        filter->GetMesh()->GetBounds(a, b);
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 local{corner & 1 ? b.x : a.x, corner & 2 ? b.y : a.y,
                                  corner & 4 ? b.z : a.z};
            const glm::vec3 seen =
                camera.WorldToViewportPoint(filter->GetTransform()->TransformPoint(local));
            low = glm::min(low, glm::vec2(seen));
            high = glm::max(high, glm::vec2(seen));
        }
    }
    return {low, high};
}

}  // namespace TestSupport
