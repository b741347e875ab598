#pragma once

#include <glm/vec2.hpp>

#include <cmath>
#include <numbers>

namespace Orvo {

/// The steps every stroke along a polyline shares (a brush's tube, a path's guideline): the
/// domed caps and the fan of cross-sections about a sharp corner. Each step hands its
/// cross-sections to `append(width, position, direction, length)`, `length` being the distance
/// along the path that the section stands for.
class StrokeShape {
public:
    /// Sections of the fan where the path turns from `from` to `to` (unit vectors): 0 when it
    /// turns 45° or less, 9 for a full reversal.
    static int CornerRings(glm::vec2 from, glm::vec2 to);
    /// The direction of fan section `t` (0…1) from `from` to `to`.
    static glm::vec2 FanDirection(glm::vec2 from, glm::vec2 to, float t);

    /// The fan at `corner`: `rings` sections turning from the old direction to the new one.
    template <class Append>
    static void Corner(Append&& append, glm::vec2 corner, glm::vec2 from, glm::vec2 to, float width,
                       float length, int rings) {
        for (int k = 0; k < rings; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(rings - 1);
            append(width, corner, FanDirection(from, to, t), length);
        }
    }

    /// The domed start behind `start`, narrow to full width.
    template <class Append>
    static void StartCap(Append&& append, glm::vec2 start, glm::vec2 direction, float width) {
        for (int i = 1; i <= CAP_SECTIONS; ++i) {
            const float theta = CapAngle(i);
            const float o = width * std::cos(theta) * -0.5f;
            append(width * std::sin(theta), start + direction * o, direction, o);
        }
    }

    /// The domed end half a width beyond `end`, full width to narrow.
    template <class Append>
    static void EndCap(Append&& append, glm::vec2 end, glm::vec2 direction, float width,
                       float length) {
        for (int i = 1; i <= CAP_SECTIONS; ++i) {
            const float theta = CapAngle(i);
            const float o = width * std::sin(theta) * 0.5f;
            append(width * std::cos(theta), end + direction * o, direction, length + o);
        }
    }

    /// Sections of each cap.
    static constexpr int CAP_SECTIONS = 4;
    /// Sections of the fan of a full reversal, the widest fan.
    static constexpr int FULL_FAN = 9;

private:
    // A cap's sections stand at 22.5° steps of a quarter circle.
    static float CapAngle(int i) { return static_cast<float>(i) * std::numbers::pi_v<float> / 8; }
};

}  // namespace Orvo
