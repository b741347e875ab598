#pragma once

namespace Orvo {

/// Angle helpers.
class MathUtils {
public:
    /// Brings an angle in degrees into [0, 360]; 360 itself stays 360.
    static float Clamp360(float angle);
};

}  // namespace Orvo
