/*
 * Drives the C polyline calls and checks the evenly spaced points they return against lengths,
 * counts and end points worked out by hand. An SVG string is parsed to an outline, the spacing is
 * set, makePolyline builds and reports a point count, and getPolyline copies the floats out. That
 * order matters: the spacing has to be set before the build, and the count sizes the buffer for
 * the copy. Spacing, status and the last polyline are kept per thread, so the later tests also
 * cover failed builds, limited copies and several threads at once.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/SceneRuntime.h"
#include "engine/core/Transform.h"
#include "geometry/SvgPathParser.h"
#include "geometry/geometry.h"

namespace {

// The defaults are the identity placement, so a test can give leading fields and leave the scale
// at 1. The fields follow the order of makePolyline's last five arguments; the angle is in
// radians.
struct Placement {
    float x = 0;
    float y = 0;
    float angle = 0;
    float sx = 1;
    float sy = 1;
};

// Builds through the C calls in the order the game makes them.
std::vector<glm::dvec2> Build(const Geometry::SvgOutline& outline, double spacing,
                              Placement p = {}) {
    // This has to come before makePolyline, which builds with the spacing in force on the calling
    // thread at that moment.
    setSpacing(spacing);
    const int32_t n = makePolyline(outline.points.data(), outline.commands.data(),
                                   outline.PointCount(), p.x, p.y, p.angle, p.sx, p.sy);
    // The output is interleaved x, y, so n points need 2n floats. A failed build gives n = 0, an
    // empty buffer and an empty result.
    std::vector<float> raw(2 * static_cast<size_t>(n));
    getPolyline(raw.data());
    std::vector<glm::dvec2> points;
    for (int32_t i = 0; i < n; ++i) {
        points.emplace_back(raw[2 * i], raw[2 * i + 1]);
    }
    return points;
}

// Parses first, then shares the outline overload. The check is EXPECT because ASSERT needs a
// function returning void; after a failed parse the outline is empty and so is the returned
// polyline.
std::vector<glm::dvec2> Build(std::string_view svg, double spacing, Placement p = {}) {
    const Geometry::SvgParseResult parsed = Geometry::SvgPathParser::Parse(svg);
    EXPECT_TRUE(parsed.Ok()) << svg << ": " << parsed.error;
    return Build(parsed.outline, spacing, p);
}

// Sums straight chords, so on a curve the result falls slightly short of the true arc length, and
// the shortfall shrinks with the spacing. Fewer than two points give 0.
double LengthOf(const std::vector<glm::dvec2>& points) {
    double length = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        length += glm::distance(points[i - 1], points[i]);
    }
    return length;
}

// Smallest and largest distance between consecutive points.
std::pair<double, double> ChordRange(const std::vector<glm::dvec2>& points) {
    // With fewer than two points the result stays {max, 0}, which would satisfy both a lower bound
    // on lo and an upper bound on hi. Callers therefore assert the point count first.
    double lo = std::numeric_limits<double>::max();
    double hi = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        const double d = glm::distance(points[i - 1], points[i]);
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
    return {lo, hi};
}

constexpr double EPS = 1e-5;  // float output

void ExpectNear(glm::dvec2 actual, glm::dvec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, EPS);
    EXPECT_NEAR(actual.y, expected.y, EPS);
}
// About 0.5523, the handle length that makes a cubic follow a quarter of the unit circle. It puts
// the curve's midpoint at (4 + 3 * 0.5523) / 8 = 0.7071 on both axes, exactly on the circle.
const double KAPPA = 4.0 / 3.0 * (std::numbers::sqrt2 - 1);

TEST(Polyline, StraightOutlinesGetEvenStepsNoLongerThanTheSpacingAndKeepBothEnds) {
    struct Case {
        const char* svg;
        double spacing;
        // The length divided by the spacing, rounded up to whole steps, plus one for the starting
        // point. A length of 0.04 at spacing 0.1 still takes one step, hence 2 points.
        int expectedCount;
        double expectedLength;
        glm::dvec2 first;
        glm::dvec2 last;
    };
    const Case cases[] = {
        {"M0 0 L1 0", 0.1, 11, 1, {0, 0}, {1, 0}},
        {"M0 0 L1.05 0", 0.1, 12, 1.05, {0, 0}, {1.05, 0}},  // 11 steps of 0.0955
        {"M0.2 0.3 L0.24 0.3", 0.1, 2, 0.04, {0.2, 0.3}, {0.24, 0.3}},
        {"M0 0 L3 4", 0.5, 11, 5, {0, 0}, {3, 4}},
        {"M0 0 L1 0 L1 1", 0.25, 9, 2, {0, 0}, {1, 1}},  // the corner falls on a sample
        {"M0 0 H2 V1 H0", 0.01, 501, 5, {0, 0}, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.svg);
        const std::vector<glm::dvec2> points = Build(c.svg, c.spacing);
        // Has to stop the test on a mismatch, since front() and back() below are undefined on an
        // empty vector.
        ASSERT_EQ(static_cast<int>(points.size()), c.expectedCount);
        ExpectNear(points.front(), c.first);
        ExpectNear(points.back(), c.last);
        EXPECT_NEAR(LengthOf(points), c.expectedLength, 1e-4);
        // The even step that fills the length exactly. Comparing both the shortest and the longest
        // chord with it shows that the steps are equal. This works for the bent rows because their
        // corners land on samples: H2 V1 H0 at 0.01 turns at points 200 and 300.
        const double step = c.expectedLength / (c.expectedCount - 1);
        const auto [lo, hi] = ChordRange(points);
        EXPECT_NEAR(lo, step, 1e-4);
        EXPECT_NEAR(hi, step, 1e-4);
        EXPECT_LE(hi, c.spacing + EPS);
    }
}

TEST(Polyline, QuarterCircleCubicStaysOnTheCircleAtTheSpacing) {
    const std::string svg =
        "M1 0 C1 " + std::to_string(KAPPA) + " " + std::to_string(KAPPA) + " 1 0 1";
    // The cubic is 1.57102 long: 158 steps of at most 0.01.
    const std::vector<glm::dvec2> points = Build(svg, 0.01);
    ASSERT_EQ(points.size(), 159u);
    // Exact comparison is intended: the ends must be the outline's own end points, not samples
    // close to them, and 0 and 1 have exact float values.
    EXPECT_EQ(points.front(), glm::dvec2(1, 0));
    EXPECT_EQ(points.back(), glm::dvec2(0, 1));
    // The cubic's 1.57102 differs from pi / 2 = 1.57080 by about 2.2e-4, so the tolerance has to
    // be wider than that.
    EXPECT_NEAR(LengthOf(points), std::numbers::pi / 2, 5e-4);
    for (const glm::dvec2& p : points) {
        // The cubic strays 2.7e-4 from the circle; chords add at most 1% of the spacing.
        EXPECT_NEAR(glm::length(p), 1.0, 2.8e-4 + 1e-4);
    }
    const auto [lo, hi] = ChordRange(points);
    EXPECT_LE(hi, 0.01 + EPS);
    // Rounding up to 158 steps shortens each to 1.57102 / 158 = 0.00994, just above this bound.
    EXPECT_GE(lo, 0.0099);
}

TEST(Polyline, ParabolaQuadraticHasItsArcLength) {
    // y = x^2 on [0, 1]; its arc length is (2 sqrt 5 + asinh 2) / 4.
    const double exact = (2 * std::sqrt(5.0) + std::asinh(2.0)) / 4;
    // With control point (0.5, 0) the quadratic gives x = t and y = t^2, so it traces the parabola
    // exactly. The length is about 1.4789, which at 0.01 makes 148 steps and 149 points.
    const std::vector<glm::dvec2> points = Build("M0 0 Q0.5 0 1 1", 0.01);
    EXPECT_EQ(static_cast<int>(points.size()), static_cast<int>(std::ceil(exact / 0.01)) + 1);
    EXPECT_NEAR(LengthOf(points), exact, 1e-4);
    for (const glm::dvec2& p : points) {
        EXPECT_NEAR(p.y, p.x * p.x, 1e-4);
    }
}

TEST(Polyline, SmoothMixedOutlineHonoursEverySpacing) {
    // Cubic, reflected cubic, quadratic and reflected quadratic, joined without corners.
    const char* svg = "M0 0 C1 0 1 1 2 1 S3 2 4 2 Q5 2 5 3 T5 5";
    for (const double spacing : {0.2, 0.05, 0.01}) {
        SCOPED_TRACE(spacing);
        const std::vector<glm::dvec2> points = Build(svg, spacing);
        ASSERT_GE(points.size(), 2u);
        EXPECT_EQ(points.front(), glm::dvec2(0, 0));
        EXPECT_EQ(points.back(), glm::dvec2(5, 5));
        const auto [lo, hi] = ChordRange(points);
        EXPECT_LE(hi, spacing + EPS);
        // The slack covers two effects: the step shrinks so that a whole number of them fits the
        // length, and a chord is shorter than the arc it spans.
        EXPECT_GE(lo, 0.95 * spacing);
    }
    // A finer spacing measures the same outline: lengths agree.
    EXPECT_NEAR(LengthOf(Build(svg, 0.05)), LengthOf(Build(svg, 0.002)), 2e-3);
}

TEST(Polyline, ScalesThenRotatesThenTranslates) {
    struct Case {
        const char* name;
        Placement placement;
        glm::dvec2 first;
        glm::dvec2 last;
        int count;  // the spacing applies after the transform
    };
    // Worked for "all three": (1, 0) scales to (2, 0), a quarter turn takes it to (0, 2), and the
    // translation to (5, 9). The end (1, 1) goes through (2, 3) and (-3, 2) to (2, 9). The scaled
    // length is 3, so spacing 0.1 gives 30 steps and 31 points.
    const float quarter = static_cast<float>(std::numbers::pi / 2);
    const Case cases[] = {
        {"identity", {}, {1, 0}, {1, 1}, 11},
        {"scale", {0, 0, 0, 2, 3}, {2, 0}, {2, 3}, 31},
        {"rotation takes +x to +y", {0, 0, quarter}, {0, 1}, {-1, 1}, 11},
        {"negative rotation", {0, 0, -quarter, 2, 1}, {0, -2}, {1, -2}, 11},
        {"translation is not scaled", {5, 7, 0, 2, 2}, {7, 7}, {7, 9}, 21},
        {"all three", {5, 7, quarter, 2, 3}, {5, 9}, {2, 9}, 31},
        {"mirror", {0, 0, 0, -1, 1}, {-1, 0}, {-1, 1}, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<glm::dvec2> points = Build("M1 0 L1 1", 0.1, c.placement);
        ASSERT_EQ(static_cast<int>(points.size()), c.count);
        ExpectNear(points.front(), c.first);
        ExpectNear(points.back(), c.last);
    }
}

TEST(Polyline, TransformMatchesTheRuntimesLocalMatrix) {
    Engine::SceneRuntime runtime;
    Engine::Transform* t = runtime.CreateObject("Path")->GetTransform();
    t->localPosition = {0.4f, -1.3f, 0};
    t->SetLocalEulerAngles({0, 0, 37});
    t->localScale = {1.5f, 0.6f, 1};
    const glm::mat4 m = t->GetLocalMatrix();
    // The game passes the angle about z in degrees times 0.017453292.
    const Placement p{0.4f, -1.3f, 37 * 0.017453292f, 1.5f, 0.6f};
    const std::vector<glm::dvec2> points = Build("M0.3 -0.2 L1.7 0.9", 0.05, p);
    ASSERT_GE(points.size(), 2u);
    // The w of 1 lets the matrix's translation take part. The runtime's matrix serves as an
    // independent reference, so a change in either side's order of scale, rotation and translation
    // shows up here.
    const glm::vec4 first = m * glm::vec4(0.3f, -0.2f, 0, 1);
    const glm::vec4 last = m * glm::vec4(1.7f, 0.9f, 0, 1);
    ExpectNear(points.front(), {first.x, first.y});
    ExpectNear(points.back(), {last.x, last.y});
}

TEST(Polyline, CloseReturnsToTheSubpathStart) {
    struct Case {
        const char* svg;
        double length;
        glm::dvec2 last;
    };
    const double diagonal = std::numbers::sqrt2;
    // The fourth length adds up as 1 out, 1 back through the close, 3 for the bridge from (0, 0)
    // to (3, 0), and 1 for the last line, 6 in all.
    const Case cases[] = {
        {"M0 0 L1 0 L1 1 L0 1 Z", 4, {0, 0}},
        {"M0 0 L1 0 L1 1 L0 0 Z", 2 + diagonal, {0, 0}},    // already back: adds nothing
        {"M0 0 L1 0 L1 1 Z L0 -1", 3 + diagonal, {0, -1}},  // drawing goes on from the start
        {"M0 0 L1 0 Z M3 0 L4 0", 6, {4, 0}},               // bridged from the start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.svg);
        const std::vector<glm::dvec2> points = Build(c.svg, 0.01);
        // A length of 2 + sqrt 2 = 3.4142 at 0.01 rounds up to 342 steps, so 343 points.
        ASSERT_EQ(static_cast<int>(points.size()),
                  static_cast<int>(std::ceil(c.length / 0.01)) + 1);
        EXPECT_NEAR(LengthOf(points), c.length, 0.01);  // each corner is cut within a step
        ExpectNear(points.back(), c.last);
    }
}

TEST(Polyline, CloseUsesTheRecordedStartNotItsOwnPointCopy) {
    // The close takes up a point of its own, which is why the count is 4. Its copy is set to (9,
    // 9) on purpose, away from the recorded start (0, 0), so the last output point shows which one
    // was used.
    const double points[] = {0, 0, 1, 0, 1, 1, 9, 9};
    const uint32_t commands[] = {GEOMETRY_MOVE, GEOMETRY_LINE, GEOMETRY_LINE, GEOMETRY_CLOSE};
    setSpacing(0.1);
    const int32_t n = makePolyline(points, commands, 4, 0, 0, 0, 1, 1);
    ASSERT_GT(n, 0);
    std::vector<float> out(2 * static_cast<size_t>(n));
    getPolyline(out.data());
    EXPECT_FLOAT_EQ(out[2 * n - 2], 0);
    EXPECT_FLOAT_EQ(out[2 * n - 1], 0);
}

TEST(Polyline, MoveInsideAnOutlineIsBridgedAtTheSpacing) {
    // One stroke: the bag crosses from (1, 0) to (1, 1) along a straight line.
    const std::vector<glm::dvec2> points = Build("M0 0 L1 0 M1 1 L2 1", 0.1);
    // Two lines and the bridge are 1 long each, so 3 / 0.1 makes 30 steps. Point 15 lies 1.5
    // along, halfway up the bridge at (1, 0.5).
    ASSERT_EQ(points.size(), 31u);
    EXPECT_NEAR(points[15].x, 1, EPS);
    EXPECT_NEAR(points[15].y, 0.5, EPS);
    const auto [lo, hi] = ChordRange(points);
    EXPECT_LE(hi, 0.1 + EPS);
    // The worst case is a corner in the middle of a step: 0.05 along each leg leaves a chord of
    // 0.1 / sqrt 2 = 0.0707.
    EXPECT_GE(lo, 0.1 / std::numbers::sqrt2 - EPS);  // across the two right-angle corners
    // A leading lone move is bridged the same way.
    const std::vector<glm::dvec2> lead = Build("M0 -1 M0 0 L1 0", 0.1);
    EXPECT_EQ(lead.front(), glm::dvec2(0, -1));
    EXPECT_NEAR(LengthOf(lead), 2, 0.01);
}

TEST(Polyline, MultiSegmentOutlineIsAsLongAsItsParts) {
    // The pieces of the closed outline below, each starting where the previous one ends. The last
    // spells out the line that Z draws from (0, 1) back to (0, 0).
    const char* parts[] = {"M0 0 L1 0", "M1 0 Q2 0 2 1", "M2 1 C2 2 0 2 0 1", "M0 1 L0 0"};
    double sum = 0;
    for (const char* part : parts) {
        sum += LengthOf(Build(part, 0.001));
    }
    const std::vector<glm::dvec2> whole = Build("M0 0 L1 0 Q2 0 2 1 C2 2 0 2 0 1 Z", 0.01);
    EXPECT_NEAR(LengthOf(whole), sum, 2e-3);
    EXPECT_EQ(static_cast<int>(whole.size()), static_cast<int>(std::ceil(sum / 0.01)) + 1);
    EXPECT_EQ(whole.front(), whole.back());
}

// One failing call with the status and a piece of the message it must produce. An empty vector
// stands for a null pointer, and count is kept apart from the vector sizes so that it can be zero,
// negative or larger than the number of commands.
struct BadInput {
    const char* name;
    std::vector<double> points;
    std::vector<uint32_t> commands;  // exactly as many as the library may read
    // Counts points, not commands. A move uses one point and a cubic three, so a move and a cubic
    // need 4 and a count of 3 falls short.
    int32_t count;
    Placement placement;
    double spacing;
    GeometryStatus status;
    const char* message;
};

TEST(Polyline, BadInputGivesAnEmptyPolylineAndAStatus) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const float fnan = std::numeric_limits<float>::quiet_NaN();
    const float finf = std::numeric_limits<float>::infinity();
    const std::vector<double> line{0, 0, 1, 0};
    const std::vector<uint32_t> moveLine{GEOMETRY_MOVE, GEOMETRY_LINE};
    // Command numbers in the messages start at 0, so "command 1" is the one after the move. In
    // "scaled beyond float" the input is finite, but 10 * 3e38 exceeds the float maximum of about
    // 3.4e38. In "too long for the spacing", 100 / 1e-7 would take 1e9 steps.
    const BadInput cases[] = {
        {"null points", {}, moveLine, 2, {}, 0.1, GEOMETRY_NULL_POINTER, "null"},
        {"null commands", line, {}, 2, {}, 0.1, GEOMETRY_NULL_POINTER, "null"},
        {"zero count", line, moveLine, 0, {}, 0.1, GEOMETRY_NO_POINTS, "count 0"},
        {"negative count", line, moveLine, -3, {}, 0.1, GEOMETRY_NO_POINTS, "count -3"},
        {"zero spacing", line, moveLine, 2, {}, 0, GEOMETRY_BAD_SPACING, "spacing 0"},
        {"negative spacing", line, moveLine, 2, {}, -0.1, GEOMETRY_BAD_SPACING, "spacing"},
        {"NaN spacing", line, moveLine, 2, {}, nan, GEOMETRY_BAD_SPACING, "spacing"},
        {"infinite spacing", line, moveLine, 2, {}, inf, GEOMETRY_BAD_SPACING, "spacing"},
        {"unknown code",
         {0, 0, 1, 0},
         {GEOMETRY_MOVE, 7},
         2,
         {},
         0.1,
         GEOMETRY_UNKNOWN_COMMAND,
         "command 1 has unknown code 7"},
        {"huge code",
         line,
         {GEOMETRY_MOVE, 0xFFFFFFFFu},
         2,
         {},
         0.1,
         GEOMETRY_UNKNOWN_COMMAND,
         "4294967295"},
        {"starts with a line",
         line,
         {GEOMETRY_LINE},
         2,
         {},
         0.1,
         GEOMETRY_NO_START_MOVE,
         "not a move"},
        {"cubic short of points",
         {0, 0, 1, 1, 2, 0},
         {GEOMETRY_MOVE, GEOMETRY_CUBIC},
         3,
         {},
         0.1,
         GEOMETRY_MISSING_POINTS,
         "command 1"},
        {"quadratic short of points",
         {0, 0, 1, 1},
         {GEOMETRY_MOVE, GEOMETRY_QUADRATIC},
         2,
         {},
         0.1,
         GEOMETRY_MISSING_POINTS,
         "command 1"},
        {"NaN point", {0, 0, nan, 0}, moveLine, 2, {}, 0.1, GEOMETRY_NOT_FINITE, "command 1"},
        {"infinite point", {inf, 0, 1, 0}, moveLine, 2, {}, 0.1, GEOMETRY_NOT_FINITE, "command 0"},
        {"NaN in the close's copy",
         {0, 0, 1, 0, nan, nan},
         {GEOMETRY_MOVE, GEOMETRY_LINE, GEOMETRY_CLOSE},
         3,
         {},
         0.1,
         GEOMETRY_NOT_FINITE,
         "command 2"},
        {"NaN angle", line, moveLine, 2, {0, 0, fnan}, 0.1, GEOMETRY_NOT_FINITE, "transform"},
        {"infinite scale",
         line,
         moveLine,
         2,
         {0, 0, 0, finf, 1},
         0.1,
         GEOMETRY_NOT_FINITE,
         "transform"},
        {"point beyond float",
         {0, 0, 1e300, 0},
         moveLine,
         2,
         {},
         0.1,
         GEOMETRY_OUT_OF_RANGE,
         "command 1"},
        {"scaled beyond float",
         {0, 0, 10, 0},
         moveLine,
         2,
         {0, 0, 0, 3e38f, 1},
         0.1,
         GEOMETRY_OUT_OF_RANGE,
         "command 1"},
        {"lone move", {1, 1}, {GEOMETRY_MOVE}, 1, {}, 0.1, GEOMETRY_ZERO_LENGTH, "no length"},
        {"line to itself", {1, 1, 1, 1}, moveLine, 2, {}, 0.1, GEOMETRY_ZERO_LENGTH, "no length"},
        {"scaled to nothing",
         line,
         moveLine,
         2,
         {0, 0, 0, 0, 0},
         0.1,
         GEOMETRY_ZERO_LENGTH,
         "no length"},
        {"too long for the spacing",
         {0, 0, 100, 0},
         moveLine,
         2,
         {},
         1e-7,
         GEOMETRY_TOO_MANY_POINTS,
         "262144"},
        {"huge curve at a tiny spacing",
         {0, 0, 0, 1e6, 1e6, 1e6, 1e6, 0},
         {GEOMETRY_MOVE, GEOMETRY_CUBIC},
         4,
         {},
         1e-6,
         GEOMETRY_TOO_MANY_POINTS,
         "262144"},
    };
    const Geometry::SvgOutline good = Geometry::SvgPathParser::Parse("M0 0 L5 0").outline;
    for (const BadInput& c : cases) {
        SCOPED_TRACE(c.name);
        // A good polyline first: a failure must drop it rather than leave it for getPolyline.
        ASSERT_EQ(Build(good, 1).size(), 6u);
        // A bad spacing is only handed over here; the status is read after makePolyline has run.
        setSpacing(c.spacing);
        const Placement& p = c.placement;
        const int32_t n = makePolyline(c.points.empty() ? nullptr : c.points.data(),
                                       c.commands.empty() ? nullptr : c.commands.data(), c.count,
                                       p.x, p.y, p.angle, p.sx, p.sy);
        EXPECT_EQ(n, 0);
        EXPECT_EQ(getPolylineStatus(), c.status);
        EXPECT_NE(std::string(getPolylineMessage()).find(c.message), std::string::npos)
            << getPolylineMessage();
        // Room for the good polyline, so a kept stale one shows up as a failure, not a crash.
        std::vector<float> sentinel(12, -7);
        // Both ways of copying must leave the buffer alone. The good polyline's values run from 0
        // to 5, so -7 can't be mistaken for one of them.
        getPolyline(sentinel.data());
        EXPECT_EQ(copyPolyline(sentinel.data(), 6), 0);
        for (const float v : sentinel) {
            EXPECT_EQ(v, -7);
        }
    }
}

TEST(Polyline, CopiesNeverWritePastTheBufferTheyAreGiven) {
    const std::vector<glm::dvec2> points = Build("M0 0 L1 0", 0.25);  // 5 points
    ASSERT_EQ(points.size(), 5u);
    ASSERT_EQ(getPolylineStatus(), GEOMETRY_OK);

    // getPolyline writes exactly the last result's points, every time it is asked.
    std::vector<float> exact(2 * 5 + 2, -7);
    getPolyline(exact.data());
    getPolyline(exact.data());
    EXPECT_FLOAT_EQ(exact[8], 1);
    EXPECT_EQ(exact[10], -7);
    EXPECT_EQ(exact[11], -7);

    struct Case {
        int32_t capacity;
        int32_t copied;
    };
    // Capacity counts points, not floats, so 3 allows six floats. Zero and negative capacities
    // copy nothing, and 9 stops at the 5 points there are.
    for (const Case c : {Case{0, 0}, Case{-1, 0}, Case{3, 3}, Case{5, 5}, Case{9, 5}}) {
        SCOPED_TRACE(c.capacity);
        std::vector<float> buffer(2 * 9, -7);
        EXPECT_EQ(copyPolyline(buffer.data(), c.capacity), c.copied);
        for (size_t i = 0; i < buffer.size(); ++i) {
            // One comparison checks both sides: floats below 2 * copied must have changed and the
            // rest must still be -7. The coordinates lie between 0 and 1, so a written value can't
            // equal the filler.
            EXPECT_EQ(buffer[i] == -7, i >= 2 * static_cast<size_t>(c.copied)) << i;
        }
        for (int32_t i = 0; i < c.copied; ++i) {
            EXPECT_FLOAT_EQ(buffer[2 * i], exact[2 * i]);
        }
    }
    EXPECT_EQ(copyPolyline(nullptr, 5), 0);
    // There is no result to compare; the check is that the call returns when given null.
    getPolyline(nullptr);

    // The kept polyline stays until the next build, whatever the spacing does meanwhile.
    setSpacing(-1);
    EXPECT_EQ(copyPolyline(exact.data(), 5), 5);
}

TEST(Polyline, StateBelongsToTheCallingThread) {
    setSpacing(0.5);
    const Geometry::SvgOutline line = Geometry::SvgPathParser::Parse("M0 0 L1 0").outline;
    ASSERT_EQ(Build(line, 0.5).size(), 3u);

    int freshCount = 0;
    // Calls makePolyline directly, because Build would set a spacing and hide the default. Reading
    // freshCount afterwards is free of a race because join comes first.
    std::thread fresh([&] {
        // Untouched by the main thread's spacing: the default applies.
        freshCount = makePolyline(line.points.data(), line.commands.data(), 2, 0, 0, 0, 1, 1);
    });
    fresh.join();
    // Rounding keeps a quotient that lands a hair above a whole number from counting as an extra
    // step.
    EXPECT_EQ(freshCount, static_cast<int>(std::round(1 / GEOMETRY_DEFAULT_SPACING)) + 1);

    // Each worker increments its own element and the vector isn't resized meanwhile, so no lock is
    // needed.
    std::vector<int> mismatches(4, 0);
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w) {
        // w is captured by value because the loop changes it while the threads run.
        workers.emplace_back([&, w] {
            // Every worker uses a different spacing, from 0.1 with 11 points to 0.025 with 41, so
            // state leaking between threads would show as a wrong count.
            const double spacing = 1.0 / (10 * (w + 1));
            for (int i = 0; i < 200; ++i) {
                if (Build(line, spacing).size() != static_cast<size_t>(10 * (w + 1) + 1)) {
                    ++mismatches[w];
                }
            }
        });
    }
    for (std::thread& t : workers) {
        t.join();
    }
    EXPECT_EQ(mismatches, std::vector<int>(4, 0));
    // The main thread's polyline was never touched by the others.
    EXPECT_EQ(copyPolyline(nullptr, 0), 0);
    float out[6];
    // Still the three points built at spacing 0.5 before any thread started; out[2] is the x of
    // the middle one.
    EXPECT_EQ(copyPolyline(out, 3), 3);
    EXPECT_FLOAT_EQ(out[2], 0.5f);
}

}  // namespace
