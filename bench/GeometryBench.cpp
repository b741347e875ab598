/*
 * Times the making of a polyline from a parsed outline. The path text is generated and parsed once
 * outside the loop; each iteration then sets the spacing, builds the polyline and copies it into a
 * ready buffer. That order matters, as getPolyline takes only a destination and hands over what
 * the calls before it built.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "geometry/SvgPathParser.h"
#include "geometry/geometry.h"

namespace {

// A 40-command outline of the size of a cake decoration: a move, then lines, quadratics and
// cubics in turn, winding over a few units and closed at the end.
std::string FortyCommandOutline() {
    std::string svg = "M0 0";
    // 38 segments between the opening move and the closing Z make 40 commands: i = 0 is a line to
    // (0.3, 0.4), i = 1 a quadratic to (0.6, -0.4).
    for (int i = 0; i < 38; ++i) {
        const double x = 0.3 * (i + 1);
        const double y = (i % 2 == 0) ? 0.4 : -0.4;
        switch (i % 3) {
            case 0:
                svg += " L" + std::to_string(x) + " " + std::to_string(y);
                break;
            case 1:
                svg += " Q" + std::to_string(x - 0.15) + " " + std::to_string(2 * y) + " " +
                       std::to_string(x) + " " + std::to_string(y);
                break;
            default:
                svg += " C" + std::to_string(x - 0.2) + " " + std::to_string(-y) + " " +
                       std::to_string(x - 0.1) + " " + std::to_string(3 * y) + " " +
                       std::to_string(x) + " " + std::to_string(y);
                break;
        }
    }
    return svg + " Z";
}

void BuildPolyline(benchmark::State& state, double spacing) {
    const Geometry::SvgOutline outline =
        Geometry::SvgPathParser::Parse(FortyCommandOutline()).outline;
    // getPolyline is given no size, so the buffer has room for two floats for each of
    // GEOMETRY_MAX_POINTS points.
    std::vector<float> output(2 * GEOMETRY_MAX_POINTS);
    int32_t n = 0;
    for (auto _ : state) {
        setSpacing(spacing);
        n = makePolyline(outline.points.data(), outline.commands.data(), outline.PointCount(), 0.5f,
                         -0.25f, 0.3f, 1.2f, 0.9f);
        getPolyline(output.data());
        benchmark::DoNotOptimize(output.data());
    }
    state.counters["commands"] = static_cast<double>(outline.commands.size());
    state.counters["points"] = n;
}

}  // namespace

BENCHMARK_CAPTURE(BuildPolyline, spacing_0_05, 0.05)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BuildPolyline, spacing_0_01, 0.01)->Repetitions(9)->ReportAggregatesOnly(true);
