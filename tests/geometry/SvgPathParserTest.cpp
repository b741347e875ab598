/*
 * Checks that SVG path text becomes flat lists of absolute commands and points, and that bad text
 * is refused with a message and the offset of the fault. Two tables drive most of it, one of
 * accepted spellings and one of rejected ones. The last test goes on through the C polyline calls,
 * where relative and absolute spellings of one outline must give identical floats.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/SvgPathParser.h"
#include "geometry/geometry.h"

namespace {

using Geometry::SvgPathParser;

// Short names keep the tables readable. M, L and Z each account for one x, y pair in the point
// list, Q for two and C for three.
constexpr uint32_t M = GEOMETRY_MOVE;
constexpr uint32_t L = GEOMETRY_LINE;
constexpr uint32_t Q = GEOMETRY_QUADRATIC;
constexpr uint32_t C = GEOMETRY_CUBIC;
constexpr uint32_t Z = GEOMETRY_CLOSE;

TEST(SvgPathParser, CompilesTrickyPathDataToAbsoluteCommands) {
    struct Case {
        const char* text;
        std::vector<uint32_t> commands;
        std::vector<double> points;
    };
    // A second dot ends a number, so "1.2.3.4.5" reads as 1.2, 0.3, 0.4, 0.5. Smooth commands
    // reflect the previous control point about the current point: after C1 1 2 1 3 0, S starts
    // with 2 * (3, 0) - (2, 1) = (4, -1). In a chain of T each reflected control feeds the next,
    // from (1, 1) to (3, -1) to (5, 1).
    const Case cases[] = {
        {"M10-20L.5.5", {M, L}, {10, -20, 0.5, 0.5}},
        {"M1.2.3.4.5", {M, L}, {1.2, 0.3, 0.4, 0.5}},
        {"M3e2.5", {M}, {300, 0.5}},
        {"M1. 2", {M}, {1, 2}},
        {"M1e2,1E-1l1e+1-.5e1", {M, L}, {100, 0.1, 110, -4.9}},
        {"M+1-1", {M}, {1, -1}},
        {" \t\nM 0 , 0 L 1 , 2 \r\n", {M, L}, {0, 0, 1, 2}},
        // Extra pairs after a move are lines, relative after a relative move.
        {"M1 2 3 4", {M, L}, {1, 2, 3, 4}},
        {"m1 2 3 4 5 6", {M, L, L}, {1, 2, 4, 6, 9, 12}},
        {"M0 0 L1 1 2 2", {M, L, L}, {0, 0, 1, 1, 2, 2}},
        {"M0 0H10V5h-3v-1", {M, L, L, L, L}, {0, 0, 10, 0, 10, 5, 7, 5, 7, 4}},
        {"M0 0H1 2 3", {M, L, L, L}, {0, 0, 1, 0, 2, 0, 3, 0}},
        // Relative control points are all taken from the segment's start.
        {"M1 1c1 1 2 1 3 0", {M, C}, {1, 1, 2, 2, 3, 2, 4, 1}},
        {"M0 0C1 1 2 1 3 0S5-1 6 0", {M, C, C}, {0, 0, 1, 1, 2, 1, 3, 0, 4, -1, 5, -1, 6, 0}},
        {"M0 0c1 1 2 1 3 0s2-1 3 0", {M, C, C}, {0, 0, 1, 1, 2, 1, 3, 0, 4, -1, 5, -1, 6, 0}},
        {"M0 0C1 1 2 1 3 0 4 1 5 1 6 0", {M, C, C}, {0, 0, 1, 1, 2, 1, 3, 0, 4, 1, 5, 1, 6, 0}},
        // Without a cubic before it, S starts with the current point as its first control.
        {"M0 0L1 1S2 2 3 3", {M, L, C}, {0, 0, 1, 1, 1, 1, 2, 2, 3, 3}},
        {"M0 0Q1 1 2 0T4 0", {M, Q, Q}, {0, 0, 1, 1, 2, 0, 3, -1, 4, 0}},
        {"M0 0q1 1 2 0t2 0t2 0", {M, Q, Q, Q}, {0, 0, 1, 1, 2, 0, 3, -1, 4, 0, 5, 1, 6, 0}},
        {"M0 0T2 0", {M, Q}, {0, 0, 0, 0, 2, 0}},
        // A cubic before T is no quadratic: no reflection.
        {"M0 0C1 1 2 1 3 0T5 0", {M, C, Q}, {0, 0, 1, 1, 2, 1, 3, 0, 3, 0, 5, 0}},
        // Close writes the subpath start; what follows starts from there.
        {"M1 1l2 0z l0 2", {M, L, Z, L}, {1, 1, 3, 1, 1, 1, 1, 3}},
        {"M0 0L1 0Zm1 1l1 0", {M, L, Z, M, L}, {0, 0, 1, 0, 0, 0, 1, 1, 2, 1}},
        {"M5 5zZ", {M, Z, Z}, {5, 5, 5, 5, 5, 5}},
        {"", {}, {}},
        {"  \n ", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Geometry::SvgParseResult result = SvgPathParser::Parse(c.text);
        ASSERT_TRUE(result.Ok()) << result.error << " at " << result.offset;
        EXPECT_EQ(result.outline.commands, c.commands);
        // Stops on a size mismatch, because the loop below indexes both lists by the expected
        // size.
        ASSERT_EQ(result.outline.points.size(), c.points.size());
        for (size_t i = 0; i < c.points.size(); ++i) {
            // Relative coordinates are sums, such as 0.1 - 5 for -4.9, so a few units of rounding
            // in the last place are allowed.
            EXPECT_DOUBLE_EQ(result.outline.points[i], c.points[i]) << "value " << i;
        }
    }
}

TEST(SvgPathParser, RejectsBadPathDataWithTheOffsetOfTheFault) {
    struct Case {
        const char* text;
        size_t offset;
        const char* error;
    };
    // Offsets count from 0 and may equal the text length when input runs out, as with "M1" and 2.
    // For a malformed number it's where the number begins, so "M- 1 2" gives 1. In "1e" no digits
    // follow the e, so the number ends before it and the e is taken as a command at 8.
    const Case cases[] = {
        {"L1 1", 0, "begin with a move"},
        {"5 5", 0, "expected a command letter"},
        {"M1", 2, "expected a number"},
        {"M,0 0", 1, "expected a number"},
        {"M- 1 2", 1, "expected a number"},
        {"M nan 0", 2, "expected a number"},
        {"M1 2 X3", 5, "unknown command 'X'"},
        {"M0 0L1 1e", 8, "unknown command 'e'"},
        {"M0x10 0", 2, "expected a number"},
        {"M0 0 A1 1 0 0 1 2 2", 5, "arc"},
        {"M0 0L1,2,", 9, "after ','"},
        {"M0 0L1,2,L3 3", 9, "after ','"},
        {"M1e999 0", 1, "out of range"},
        {"M0 0 z 1 1", 7, "expected a command letter"},
        {"M0 0 C1 1 2 2", 13, "expected a number"},
        {"M0 0 Q1 1", 9, "expected a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Geometry::SvgParseResult result = SvgPathParser::Parse(c.text);
        ASSERT_FALSE(result.Ok());
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
        EXPECT_EQ(result.offset, c.offset);
        // A failure must not hand back the commands read before the fault, such as the valid move
        // in "M0 0 C1 1 2 2".
        EXPECT_TRUE(result.outline.commands.empty());
        EXPECT_TRUE(result.outline.points.empty());
    }
}

TEST(SvgPathParser, RelativeAndAbsoluteSpellingsBuildTheSamePolyline) {
    const auto build = [](const char* text) {
        const Geometry::SvgParseResult result = SvgPathParser::Parse(text);
        EXPECT_TRUE(result.Ok()) << result.error;
        setSpacing(0.05);
        const Geometry::SvgOutline& o = result.outline;
        // The build's count sizes the buffer, so it must run before getPolyline. A failed parse or
        // build leaves the vector empty.
        std::vector<float> out(
            2 * makePolyline(o.points.data(), o.commands.data(), o.PointCount(), 0, 0, 0, 1, 1));
        getPolyline(out.data());
        return out;
    };
    const std::vector<float> absolute = build("M0 0 L2 0 C3 0 3 1 2 1 Q1 1 1 2 L0 2 Z");
    // Without this, two failed builds would compare equal below.
    ASSERT_FALSE(absolute.empty());
    // Exact equality of floats is fair here: the coordinates are small whole numbers, so adding up
    // the relative steps loses nothing.
    EXPECT_EQ(build("m0 0 h2 c1 0 1 1 0 1 q-1 0 -1 1 H0 z"), absolute);
}

}  // namespace
