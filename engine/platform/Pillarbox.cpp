/*
 * Fits a picture into a window by capping its width against the height, then maps window points
 * into that picture by subtracting its origin.
 */
#include "engine/platform/Pillarbox.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

Pillarbox Pillarbox::Fit(glm::ivec2 window, float maxAspect) {
    const glm::ivec2 whole = glm::max(window, glm::ivec2(1));
    Pillarbox box;
    box.size = whole;
    if (maxAspect <= 0) {
        return box;
    }
    // Rounded, so that a window of exactly the aspect keeps every column.
    const long widest = std::lround(static_cast<float>(whole.y) * maxAspect);
    if (widest >= whole.x) {
        return box;
    }
    // A 1920x1080 window with maxAspect 1.5 gives widest 1620 and origin.x 150; an odd spare pixel
    // goes to the right bar.
    box.size.x = static_cast<int>(std::max(1L, widest));
    box.origin.x = (whole.x - box.size.x) / 2;
    return box;
}

bool Pillarbox::Contains(glm::vec2 windowPoint) const {
    const glm::vec2 p = windowPoint - glm::vec2(origin);
    // Both edges count as inside, matching the range ToPicture clamps to.
    return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(size.x) &&
           p.y <= static_cast<float>(size.y);
}

glm::vec2 Pillarbox::ToPicture(glm::vec2 windowPoint) const {
    return glm::clamp(windowPoint - glm::vec2(origin), glm::vec2(0.0f), glm::vec2(size));
}

}  // namespace Engine
