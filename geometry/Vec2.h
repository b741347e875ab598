#pragma once

#include <cmath>

namespace Geometry {

/// A point or direction in the plane, in double precision.
struct Vec2 {
    double x = 0;
    double y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, double s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
};

/// Dot product.
inline double Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
/// Euclidean distance. Plain sqrt: hypot is several times slower, and the squares of
/// coordinates that fit a float cannot overflow a double.
inline double Distance(Vec2 a, Vec2 b) {
    const Vec2 d = b - a;
    return std::sqrt(Dot(d, d));
}
/// The point a fraction t of the way from a to b.
inline Vec2 Lerp(Vec2 a, Vec2 b, double t) {
    return a + (b - a) * t;
}

}  // namespace Geometry
