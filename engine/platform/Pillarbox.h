#pragma once

#include <glm/vec2.hpp>

namespace Engine {

/// Where the picture sits in a window when it may be no wider than `maxAspect` (width over
/// height): the whole window when the window is that narrow or narrower, else a centred column
/// of that aspect with bars on both sides. Pixels from the window's bottom-left corner.
struct Pillarbox {
    glm::ivec2 origin{0, 0};
    glm::ivec2 size{1, 1};

    /// The picture's place in `window`; a `maxAspect` of 0 or less allows any width.
    static Pillarbox Fit(glm::ivec2 window, float maxAspect);
    /// Whether a window point lies on the picture rather than on a bar.
    bool Contains(glm::vec2 windowPoint) const;
    /// A window point in the picture's pixels, held to its edges (a finger that slides onto a
    /// bar stays at the picture's border).
    glm::vec2 ToPicture(glm::vec2 windowPoint) const;
};

}  // namespace Engine
