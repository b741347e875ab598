/*
 * A small value type for four-float colours, opaque white by default, with blending and
 * multiplication. No operation clamps, so results can leave the 0..1 range.
 */
#pragma once

#include <glm/vec4.hpp>

namespace Engine {

/// Linear RGBA colour, components 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1)
        : r(red), g(green), b(blue), a(alpha) {}

    glm::vec4 ToVec4() const { return {r, g, b, a}; }
    static Color Lerp(const Color& x, const Color& y, float t) {
        // A t outside 0..1 extrapolates: from 0 to 1, t = 1.5 gives 1.5.
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
    // Alpha is scaled too, so half of opaque white is half transparent.
    friend Color operator*(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a * k}; }
    friend Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend bool operator==(const Color&, const Color&) = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

}  // namespace Engine
