#pragma once

#include <glm/vec2.hpp>

#include <vector>

#include "game/decoration/Path.h"

namespace Orvo {

/// A path of the academy's own shapes, with a list of points of its own that the academy
/// leaves to its data.
class DrawPath final : public Path {
public:
    std::vector<glm::vec2> points;
};

}  // namespace Orvo
