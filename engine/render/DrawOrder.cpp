/*
 * Gives each draw a sortable key: queue first, then depth along the view direction, then the order
 * of gathering. Queues from FIRST_BACK_TO_FRONT on sort far to near by the model's origin. Lower
 * queues sort near to far by the farthest corner of the mesh's marked bounds.
 */
#include "engine/render/DrawOrder.h"

#include <algorithm>

namespace Engine {

DrawOrder DrawOrder::Of(const Mesh& mesh, const glm::mat4& model, int queue, const glm::vec3& eye,
                        const glm::vec3& forward, int gathered) {
    if (queue >= FIRST_BACK_TO_FRONT) {
        return At(glm::vec3(model[3]), queue, eye, forward, gathered);
    }
    glm::vec3 lo, hi;
    mesh.GetMarkedBounds(lo, hi);
    // Starts far below zero because corners behind the eye have negative depths.
    float farthest = -1e30f;
    // The bits of corner pick the sides: 5 takes hi.x, lo.y and hi.z.
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 c(corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y,
                          corner & 4 ? hi.z : lo.z);
        farthest = std::max(farthest, glm::dot(glm::vec3(model * glm::vec4(c, 1)) - eye, forward));
    }
    return {queue, farthest, gathered};
}

DrawOrder DrawOrder::At(const glm::vec3& position, int queue, const glm::vec3& eye,
                        const glm::vec3& forward, int gathered) {
    return {queue, glm::dot(position - eye, forward), gathered};
}

bool DrawOrder::operator<(const DrawOrder& other) const {
    if (queue != other.queue) {
        return queue < other.queue;
    }
    if (depth != other.depth) {
        return queue >= FIRST_BACK_TO_FRONT ? depth > other.depth : depth < other.depth;
    }
    // Keeps equal depths in a fixed order, even under an unstable sort.
    return gathered < other.gathered;
}

}  // namespace Engine
