#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/Vec2.h"

namespace Geometry {

/// An outline in the library's encoding, ready for makePolyline.
struct SvgOutline {
    std::vector<double> points;  ///< x0, y0, x1, y1, …
    std::vector<uint32_t> commands;

    /// Number of points, the count that makePolyline takes.
    int32_t PointCount() const { return static_cast<int32_t>(points.size() / 2); }
};

/// The outline, or what went wrong and at which character of the path data.
struct SvgParseResult {
    SvgOutline outline;
    std::string error;  ///< empty on success
    size_t offset = 0;

    /// True when the path data was read whole.
    bool Ok() const { return error.empty(); }
};

/// Compiles SVG path data (M L H V C S Q T Z, absolute and relative) into outline arrays.
class SvgPathParser {
public:
    /// Parses path data; an empty or blank text gives an empty outline.
    static SvgParseResult Parse(std::string_view pathData);

private:
    enum class LastCurve { None, Cubic, Quadratic };

    explicit SvgPathParser(std::string_view text) : text(text) {}

    bool Run();
    bool Command(char letter);
    bool Segment(char upper, bool relative);
    Vec2 Reflected(LastCurve kind) const;
    bool MoveTo(Vec2 p);
    bool LineTo(Vec2 p);
    bool CubicTo(Vec2 c1, Vec2 c2, Vec2 p);
    bool QuadraticTo(Vec2 c, Vec2 p);
    /// Makes p the current point after a segment of the given kind with its last control.
    bool Reach(Vec2 p, LastCurve kind, Vec2 control);
    bool Number(double& value);
    bool Pair(bool relative, Vec2& p);
    bool NumberFollows();
    void SkipSpace();
    bool Fail(std::string message);
    void Emit(uint32_t code, std::initializer_list<Vec2> points);

    std::string_view text;
    size_t pos = 0;
    SvgParseResult result;
    Vec2 current;
    Vec2 subpathStart;
    Vec2 lastControl;
    LastCurve lastCurve = LastCurve::None;
    bool commaPending = false;
};

}  // namespace Geometry
