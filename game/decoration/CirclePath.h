#pragma once

#include "game/decoration/Path.h"

namespace Orvo {

/// A path kind with no points of its own and no movement.
class CirclePath : public Path {
protected:
    void DoFrameInternal() override {}
};

}  // namespace Orvo
