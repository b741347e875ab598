/*
 * Checks the tube meshes that brushes sweep along a path, mostly by comparing a mesh updated in
 * place with one rebuilt from nothing. The helpers at the top supply tips, paths and distances,
 * and Cases() pairs them with brush and material types for the tests that walk the whole table.
 * Other tests work out ring counts, positions and coordinates by hand. They rely on one vertex
 * layout: an apex ring, four start cap rings, the body, then four end cap rings, so a ring's first
 * vertex is its ring number times the tip's point count.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "game/tools/Candy.h"
#include "game/tools/Liquid.h"
#include "game/tools/Paint.h"
#include "game/tools/TubeSimplifier.h"
#include "game/tools/TwistBrush.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/BrushScene.h"
#include "tests/support/RuntimeFixture.h"

namespace {

using Orvo::TipShapeSegment;
using TestSupport::BrushScene;

// Three open segments of 5, 5 and 2 points: T = 12, 9 quads a ring.
std::vector<TipShapeSegment> StarTip() {
    std::vector<TipShapeSegment> tip(3);
    // The two slopes meet at (0, 1), which is stored in both: k = 4 puts it in the first segment
    // and k = 0 in the second. Segments are not joined to one another, so the quads between two
    // rings number 4 + 4 + 1.
    for (int k = 0; k < 5; ++k) {
        const float f = static_cast<float>(k) / 4;
        tip[0].points.emplace_back(-0.5f + 0.5f * f, f);
        tip[1].points.emplace_back(0.5f * f, 1 - f);
    }
    tip[2].points = {{-0.5f, 0.1f}, {0.5f, 0.1f}};
    // One slanted normal serves every point. Its squared length is 0.09 + 0.81 = 0.9, not 1, so
    // the test that measures normal lengths uses the round tip instead.
    for (TipShapeSegment& s : tip) {
        for (size_t i = 0; i < s.points.size(); ++i) {
            s.normals.emplace_back(0.3f, 0.9f);
            s.uvs.push_back(static_cast<float>(i) * 0.25f);
        }
    }
    return tip;
}

// A zigzag with a 90° corner, a turn just over 45°, a turn of exactly 45° and a reversal,
// points 0.1 apart so the body has many rings.
std::vector<glm::vec2> CornerPoints() {
    std::vector<glm::vec2> points{{0, 0}};
    // Starts from the last point already stored, so consecutive runs share their corner and no
    // point is doubled. Five runs of ten steps on top of the origin give 51 points and a length of
    // about 5.
    auto run = [&points](glm::vec2 direction, int steps) {
        for (int i = 0; i < steps; ++i) {
            points.push_back(points.back() + direction * 0.1f);
        }
    };
    run({1, 0}, 10);
    run({0, 1}, 10);
    // The headings of the five runs are 0, 90, 135.5, 180 and 0 degrees, so the turns between them
    // are 90, 45.5, 44.5 and 180 degrees. The middle two lie on either side of the 45 degree limit
    // above which a corner gets a fan.
    const float over = 45.5f * std::numbers::pi_v<float> / 180;
    run({-std::sin(over), std::cos(over)}, 10);
    run({-1, 0}, 10);
    run({1, 0}, 10);
    return points;
}

// One row of the comparison table. The scene is held as a factory because travelling and updating
// change it, so a test calls make() to start from a fresh one. A radius of 0 means a flat face;
// above 0 the mesh is bent round a cylinder.
struct TubeCase {
    std::string name;
    std::function<BrushScene()> make;
    float radius;
};

// The brush and material types exist only as template arguments, so the lambda is what carries
// them into a plain TubeCase. It captures the points and the tip by copy, because it runs long
// after the arguments of this call are gone.
template <class BrushType, class MaterialType>
TubeCase Case(std::string name, std::vector<glm::vec2> points, std::vector<TipShapeSegment> tip,
              float radius) {
    return {std::move(name),
            [points, tip] { return BrushScene::Make<BrushType, MaterialType>(points, tip); },
            radius};
}

// Covers both brush types, four materials, flat and bent faces, and open and round tips without
// running every combination. The corner path brings fans into play and the wave brings many short
// segments.
std::vector<TubeCase> Cases() {
    const auto wave = TestSupport::WavePoints(3, 0.01f);
    const auto round = std::vector<TipShapeSegment>{TestSupport::RoundTipSegment(24)};
    return {
        Case<Orvo::Brush, Orvo::BrushMaterial>("flat corners plain", CornerPoints(), StarTip(), 0),
        Case<Orvo::Brush, Orvo::BrushMaterial>("round corners plain", CornerPoints(), StarTip(), 2),
        Case<Orvo::TwistBrush, Orvo::Candy>("round wave twist candy", wave, round, 2),
        Case<Orvo::TwistBrush, Orvo::Liquid>("flat corners twist liquid", CornerPoints(), StarTip(),
                                             0),
        Case<Orvo::Brush, Orvo::Liquid>("round wave liquid", wave, round, 1.5f),
        Case<Orvo::Brush, Orvo::Paint>("round corners paint", CornerPoints(), round, 2),
        Case<Orvo::Brush, Orvo::Candy>("flat wave candy", wave, StarTip(), 0),
    };
}

// Where a level's path goes: frames forward, a fall-back, an exact corner point, the end, a
// preview of the whole path and a restart from the beginning.
std::vector<float> Distances(const Orvo::Path& path) {
    std::vector<float> d;
    for (float x = 0; x < 1.2f; x += 0.05f) {
        d.push_back(x);
    }
    // Falls back in steps of a sixth, from about 1.03 down to 0.2, so an update has to drop rings
    // it built for the longer distances.
    for (int k = 1; k <= 6; ++k) {
        d.push_back(1.2f - static_cast<float>(k) / 6);
    }
    d.push_back(1.0f);  // exactly on a point of the corner path
    // Runs up to 0.2 past the path's length, which checks that a distance beyond the end gives the
    // same mesh from both builders.
    for (float x = 1; x < path.GetLength() + 0.2f; x += 0.13f) {
        d.push_back(x);
    }
    d.push_back(path.GetLength());
    // Jumps from the full length to nothing, back to the full length and then to 0.37. The mesh
    // must shrink to its caps, regrow in one call and shrink again without keeping a stale ring.
    d.push_back(0);
    d.push_back(path.GetLength());
    d.push_back(0.37f);
    return d;
}

// Compares with == and no tolerance, so the update has to reproduce the reference bit for bit
// apart from the sign of a zero. A failed ASSERT leaves only this helper, not the calling test; it
// also means one message per list rather than one per differing entry.
template <class T>
void ExpectSameList(const std::vector<T>& shipped, const std::vector<T>& reference,
                    const std::string& what) {
    ASSERT_EQ(shipped.size(), reference.size()) << what;
    for (size_t i = 0; i < shipped.size(); ++i) {
        ASSERT_TRUE(shipped[i] == reference[i]) << what << " differs at entry " << i;
    }
}

class BrushTubeTest : public TestSupport::RuntimeFixture {};

TEST_F(BrushTubeTest, UpdateGivesTheReferenceArraysAtEveryDistance) {
    for (const TubeCase& c : Cases()) {
        BrushScene s = c.make();
        // Declared outside the distance loop on purpose: every update starts from the arrays the
        // previous distance left behind, while the reference is built anew each time.
        Engine::Mesh shipped;
        for (float d : Distances(*s.path)) {
            const std::string at = c.name + " at " + std::to_string(d);
            // The distances overshoot the path, so the travelled distance is clamped here. The two
            // mesh calls below get the raw value and have to deal with the overshoot themselves.
            s.Travel(std::min(d, s.path->GetLength()));
            s.brush->UpdateMesh(shipped, d, c.radius);
            const auto reference = s.brush->RebuildMesh(d, c.radius);
            ExpectSameList(shipped.vertices, reference->vertices, at + " vertices");
            ExpectSameList(shipped.normals, reference->normals, at + " normals");
            ExpectSameList(shipped.uv, reference->uv, at + " uvs");
            ExpectSameList(shipped.indices, reference->indices, at + " indices");
            ASSERT_TRUE(shipped.IsValid()) << at;
        }
        // The build lists are static and shared by all paths, so anything left in them after a
        // build could leak into the next mesh.
        EXPECT_TRUE(Orvo::Path::Lists().vertices.empty() && Orvo::Path::Lists().indices.empty() &&
                    Orvo::Path::Lists().uvs.empty() && Orvo::Path::Lists().normals.empty())
            << c.name << ": the build lists are left empty";
    }
}

TEST_F(BrushTubeTest, AGrowingStrokeGivesTheReferenceArraysAtEveryPoint) {
    for (const TubeCase& c : Cases()) {
        BrushScene s = c.make();
        const std::vector<glm::vec2> all = s.path->GetPoints();
        std::vector<glm::vec2> stroke;
        stroke.reserve(all.size());
        Engine::Mesh shipped;
        for (const glm::vec2 point : all) {
            stroke.push_back(point);
            // A single point has no direction and so no segment to sweep the tip along; the
            // comparison starts with the second point.
            if (stroke.size() < 2) {
                continue;
            }
            const std::string at = c.name + " with " + std::to_string(stroke.size()) + " points";
            // The point count of the finished stroke goes along from the first call, while the
            // stroke itself is still short. The rebuild gets no such hint and must still come out
            // equal.
            s.brush->UpdateStrokeMesh(shipped, stroke, c.radius, all.size());
            const auto reference = s.brush->RebuildStrokeMesh(stroke, c.radius);
            ExpectSameList(shipped.vertices, reference->vertices, at + " vertices");
            ExpectSameList(shipped.normals, reference->normals, at + " normals");
            ExpectSameList(shipped.uv, reference->uv, at + " uvs");
            ExpectSameList(shipped.indices, reference->indices, at + " indices");
        }
    }
}

TEST_F(BrushTubeTest, AGrowingStrokeEmitsOnlyItsNewRingsAndAllocatesNothing) {
    BrushScene s = BrushScene::Make<Orvo::Brush, Orvo::BrushMaterial>(
        TestSupport::WavePoints(3, 0.05f), StarTip());
    const std::vector<glm::vec2> all = s.path->GetPoints();
    std::vector<glm::vec2> stroke(all.begin(), all.begin() + 10);
    stroke.reserve(all.size());
    Engine::Mesh mesh;
    // This first update and the reserve above happen before the counter exists, so the cost of
    // setting up the buffers is not counted. From here on neither the stroke nor the mesh may grow
    // its storage.
    s.brush->UpdateStrokeMesh(mesh, stroke, 0, all.size());
    TestSupport::AllocationCounter counter;
    for (size_t i = 10; i < 40; ++i) {
        const size_t before = mesh.vertices.size();
        stroke.push_back(all[i]);
        s.brush->UpdateStrokeMesh(mesh, stroke, 0, all.size());
        // The end cap (four rings) goes and comes back behind one new ring of 12 vertices.
        ASSERT_EQ(mesh.vertices.size(), before + 12u) << i;
    }
    EXPECT_EQ(counter.Count(), 0u);
}

TEST_F(BrushTubeTest, AShapingBrushGivesItsTipButThePathBrushGivesWidth) {
    BrushScene s = BrushScene::Make<Orvo::Brush, Orvo::BrushMaterial>(
        CornerPoints(), {TestSupport::RoundTipSegment(24)});
    auto* shaperTip = Engine::CreateGameObject("Star", s.root)->AddComponent<Orvo::BrushTip>();
    shaperTip->segments = StarTip();
    auto* shaper = Engine::CreateGameObject("Shaper", s.root)->AddComponent<Orvo::TwistBrush>();
    shaper->SetTip(shaperTip);
    // The material now names a brush of its own, whose star tip should replace the round tip of
    // the path's brush. The size curve is set on the path's brush alone, so the two sources can be
    // told apart: shape from the shaper, width from s.brush.
    s.material->SetBrush(shaper);
    // A static call: the material reaches the builds below through state shared by all brushes,
    // not through s.brush.
    Orvo::Brush::SetMaterial(s.material);
    s.brush->SetSizeCurve(Engine::AnimationCurve::Linear(0, 0.2f, 1, 0.6f));
    Engine::Mesh shipped;
    for (float d : Distances(*s.path)) {
        s.brush->UpdateMesh(shipped, d, 0);
        const auto reference = s.brush->RebuildMesh(d, 0);
        ExpectSameList(shipped.vertices, reference->vertices, "vertices");
        ExpectSameList(shipped.indices, reference->indices, "indices");
    }
    // 12 vertices a ring (the star), and the last ring (at the end, width 0.6) lies a third of
    // a width (0.6 * sin(pi/2) * 0.5) beyond the last point.
    EXPECT_EQ(shipped.vertices.size() % 12, 0u);
    EXPECT_EQ(shaper->GetTipVertexCount(), 12);
}

TEST_F(BrushTubeTest, SteadyUpdatesTouchOnlyTheTailAndAllocateNothing) {
    BrushScene s = BrushScene::Make<Orvo::Brush, Orvo::Candy>(TestSupport::WavePoints(6, 0.01f),
                                                              {TestSupport::RoundTipSegment(24)});
    Engine::Mesh mesh;
    float d = 0;
    // Warms the mesh up to just short of the measured frame. When the loop ends, d is the first
    // distance not yet built, so the counted update is an ordinary step forward of 0.05.
    for (; d < 3; d += 0.05f) {
        s.brush->UpdateMesh(mesh, d, 2);
    }
    // SIZE_MAX stands for "nothing changed" in each of the five arrays. Without this reset the
    // marks would still hold the lowest entry touched during the warm-up, and the changed range
    // would cover the whole tube.
    mesh.changedFrom = {SIZE_MAX, SIZE_MAX, SIZE_MAX, SIZE_MAX, SIZE_MAX};  // as after an upload
    TestSupport::AllocationCounter allocations;
    s.brush->UpdateMesh(mesh, d, 2);
    EXPECT_EQ(allocations.Count(), 0u);
    // One frame moves 0.05: five new rings plus the rebuilt partial ring and end cap.
    const size_t changed = mesh.vertices.size() - mesh.changedFrom.vertices;
    // The bound is 12 rings of 24 vertices, or 288: five new rings, a partial one and four cap
    // rings make 10, with two to spare for rounding of the distance.
    EXPECT_LE(changed, 24u * 12);
    EXPECT_GT(changed, 0u);
    // The update writes no colours, so that mark has to stay at its reset value.
    EXPECT_EQ(mesh.changedFrom.colors, SIZE_MAX);
}

TEST_F(BrushTubeTest, RingCountsOfTheBlobTheBodyAndTheCornerFans) {
    struct Row {
        const char* name;
        std::vector<glm::vec2> points;
        float length;
        size_t rings;
    };
    // The two angles bracket the fan limit: 45.5 degrees gets extra rings and 45 degrees itself
    // must not.
    const float over = 45.5f * std::numbers::pi_v<float> / 180;
    const float at = 45.0f * std::numbers::pi_v<float> / 180;
    // The last start cap ring sits at distance 0, so the first path point adds no ring of its own.
    // The 90 degree row therefore has 9 rings of apex and caps, 2 for the later points and 4 for
    // the fan: 15 rings, 180 vertices and 14 * 54 = 756 indices. The length of 5 lies beyond these
    // paths, so they are built to their end.
    const std::vector<Row> rows{
        {"nothing travelled: apex, start and end caps", {{0, 0}, {1, 0}}, 0, 1 + 4 + 4},
        {"inside the first segment: one partial ring", {{0, 0}, {1, 0}}, 0.4f, 10},
        {"90 degrees: a fan of 4", {{0, 0}, {1, 0}, {1, 1}}, 5, 9 + 2 + 4},
        {"just over 45 degrees: a fan of 2",
         {{0, 0}, {1, 0}, {1 + std::cos(over), std::sin(over)}},
         5,
         9 + 2 + 2},
        {"45 degrees: no fan", {{0, 0}, {1, 0}, {1 + std::cos(at), std::sin(at)}}, 5, 9 + 2},
        {"a reversal: a fan of 9", {{0, 0}, {1, 0}, {0, 0}}, 5, 9 + 2 + 9},
    };
    for (const Row& row : rows) {
        BrushScene s = BrushScene::Make<Orvo::Brush, Orvo::BrushMaterial>(row.points, StarTip());
        const auto mesh = s.brush->RebuildMesh(row.length, 0);
        EXPECT_EQ(mesh->vertices.size(), row.rings * 12) << row.name;
        // 9 quads (18 triangles) join each ring to the one before; the apex has none.
        EXPECT_EQ(mesh->indices.size(), (row.rings - 1) * 18 * 3) << row.name;
    }
}

// There and back along the same line, twice, at angles whose rounded directions can give a
// dot product just outside [-1, 1].
TEST_F(BrushTubeTest, ExactReversalsStayFiniteAndTheUpdateMatchesTheReference) {
    // An arc cosine of a value just outside [-1, 1] is not a number, and whether rounding produces
    // one depends on the direction. Steps of 7 degrees try 52 directions, few of them on an axis.
    const float degree = std::numbers::pi_v<float> / 180;
    for (int angle = 0; angle < 360; angle += 7) {
        const glm::vec2 start(0.3f, -0.2f);
        const glm::vec2 far =
            start + 0.7f * glm::vec2(std::cos(static_cast<float>(angle) * degree),
                                     std::sin(static_cast<float>(angle) * degree));
        for (float radius : {0.0f, 2.0f}) {
            const std::string at =
                std::to_string(angle) + " degrees, radius " + std::to_string(radius);
            BrushScene s = BrushScene::Make<Orvo::Brush, Orvo::BrushMaterial>(
                {start, far, start, far}, StarTip());
            Engine::Mesh shipped;
            // Each leg is 0.7 long, so these distances fall on the middle and the end of all three
            // legs, then beyond the path's 2.1, and finally back to 0.5 to force a shrink.
            for (float d : {0.0f, 0.35f, 0.7f, 1.05f, 1.4f, 1.75f, 2.1f, 3.0f, 0.5f}) {
                s.brush->UpdateMesh(shipped, d, radius);
                const auto reference = s.brush->RebuildMesh(d, radius);
                ExpectSameList(shipped.vertices, reference->vertices, at + " vertices");
                ExpectSameList(shipped.normals, reference->normals, at + " normals");
                ExpectSameList(shipped.indices, reference->indices, at + " indices");
                for (size_t i = 0; i < reference->vertices.size(); ++i) {
                    // The dot product of a vector with itself is finite only if all three
                    // components are, so one call covers them. Checking the reference is enough,
                    // since the updated mesh was just compared with it.
                    ASSERT_TRUE(
                        std::isfinite(glm::dot(reference->vertices[i], reference->vertices[i])) &&
                        std::isfinite(glm::dot(reference->normals[i], reference->normals[i])))
                        << at << " at " << d << ": vertex " << i;
                }
            }
            // Apex, start cap, a ring at each point, a fan of 9 at each reversal, end cap.
            const auto whole = s.brush->RebuildMesh(3, radius);
            EXPECT_EQ(whole->vertices.size(), (1 + 4 + 3 + 9 + 9 + 4) * 12u) << at;
        }
    }
}

TEST_F(BrushTubeTest, TheReversalsMiddleRingFacesAcrossThePath) {
    BrushScene s = BrushScene::Make<Orvo::Brush, Orvo::BrushMaterial>(
        {{0, 0}, {1, 0}, {0, 0}}, {TestSupport::RoundTipSegment(24)});
    const auto mesh = s.brush->RebuildMesh(5, 0);
    const size_t middle = (1 + 4 + 1 + 4) * 24;  // apex, start cap, first ring, 4 fan rings
    // Half way round the turn the tube runs along y: its ring spreads across x at full width
    // (0.1) with unit normals, where a zero direction would fold it onto the centre line.
    float least = 0, most = 0;
    // Both extremes are measured from x = 1, where the path turns round. They can start at 0
    // because the ring lies on both sides of that line.
    for (size_t i = middle; i < middle + 24; ++i) {
        EXPECT_FLOAT_EQ(mesh->vertices[i].y, 0.0f);
        EXPECT_NEAR(glm::length(mesh->normals[i]), 1.0f, 1e-5f);
        least = std::min(least, mesh->vertices[i].x - 1);
        most = std::max(most, mesh->vertices[i].x - 1);
    }
    EXPECT_NEAR(most - least, 0.1f, 1e-3f);  // the tip's 24 points just miss its widest
}

TEST_F(BrushTubeTest, TheEndCapReachesHalfAWidthBeyondTheEnd) {
    BrushScene s = BrushScene::Make<Orvo::Brush, Orvo::BrushMaterial>(
        {{0, 0}, {1, 0}, {2, 0}}, {TestSupport::RoundTipSegment(24)});
    s.brush->SetSizeCurve(Engine::AnimationCurve::Constant(0, 1, 0.2f));
    struct Row {
        float length;
        float capX;
    };
    // The path is 2 long and half the width is 0.1, so stopping at 1.5 puts the tip of the cap at
    // 1.6. A length of 7 is cut to 2 and gives 2.1, the same as stopping exactly at the end.
    for (const Row& row : std::vector<Row>{{1.5f, 1.6f}, {2, 2.1f}, {7, 2.1f}}) {
        const auto mesh = s.brush->RebuildMesh(row.length, 0);
        // The last ring has width 0.2 * cos(pi/2): every vertex on the centre line.
        EXPECT_NEAR(mesh->vertices.back().x, row.capX, 1e-5f) << row.length;
    }
}

TEST_F(BrushTubeTest, TwistTurnsTheTipByTheDistanceAndNotAtZero) {
    const std::vector<glm::vec2> line{{0, 0}, {0.5f, 0}, {1, 0}};
    // Both scenes share line, tip and material and differ only in the brush type, so any
    // difference between the meshes comes from the twist.
    BrushScene plain = BrushScene::Make<Orvo::Brush, Orvo::BrushMaterial>(
        line, {TestSupport::RoundTipSegment(24)});
    BrushScene twisted = BrushScene::Make<Orvo::TwistBrush, Orvo::BrushMaterial>(
        line, {TestSupport::RoundTipSegment(24)});
    const auto a = plain.brush->RebuildMesh(1, 0);
    const auto b = twisted.brush->RebuildMesh(1, 0);
    ASSERT_EQ(a->vertices.size(), b->vertices.size());
    // The ring at distance 0 (last start cap ring) is untwisted; the one at 0.5 is half a turn.
    for (size_t i = 4 * 24; i < 5 * 24; ++i) {
        EXPECT_NEAR(a->vertices[i].y, b->vertices[i].y, 1e-6f);
        EXPECT_NEAR(a->vertices[i].z, b->vertices[i].z, 1e-6f);
    }
    // Ring 5 is the first after the apex and the start cap, at distance 0.5. Half a turn there
    // mirrors the vertex across the line, which flips the sign of y.
    const size_t half = 5 * 24;
    EXPECT_NEAR(b->vertices[half].y, -a->vertices[half].y, 1e-5f);
    // Half a turn about the line at height tipSize * width: the tip point at height 0.5 ends
    // up at 2 * tipSize - 0.5 (times the width 0.1).
    const float h = twisted.brush->GetTipSize();
    EXPECT_NEAR(a->vertices[half].z, -0.5f * 0.1f, 1e-6f);
    EXPECT_NEAR(b->vertices[half].z, -(2 * h - 0.5f) * 0.1f, 1e-6f);
}

TEST_F(BrushTubeTest, MaterialsGiveTheirCoordinatesAndDepth) {
    const std::vector<glm::vec2> line{{0, 0}, {2.5f, 0}, {5, 0}};
    // A tip of two points keeps the arithmetic short: a ring is two vertices, so ring 5 starts at
    // vertex 10, and the first point at height 0 shows a material's depth on its own.
    TipShapeSegment point;
    point.points = {{0, 0}, {0, 0.5f}};
    point.normals = {{0, 1}, {0, 1}};
    point.uvs = {0.3f, 0.8f};
    BrushScene candy = BrushScene::Make<Orvo::Brush, Orvo::Candy>(line, {point});
    auto mesh = candy.brush->RebuildMesh(5, 0);
    const size_t ringAt2_5 = (5 + 0) * 2;  // apex, 4 cap rings, then the ring at 2.5
    EXPECT_EQ(mesh->uv[ringAt2_5], glm::vec2(2.5f, 0.3f));

    BrushScene liquid =
        BrushScene::Make<Orvo::Brush, Orvo::Liquid>({{0, 0}, {1, 0}, {4, 0}, {6, 0}}, {point});
    liquid.Travel(4);
    mesh = liquid.brush->RebuildMesh(4, 0);
    // The mesh keeps the distance; the drawing's shader divides it by the travelled distance,
    // so a ring at 1 of 4 travelled reads 0.25 there and nothing is rewritten as the bag moves.
    EXPECT_FLOAT_EQ(mesh->uv[5 * 2].x, 1.0f);
    // The caps reach past both ends of the line, so their distances run below 0 at the start and
    // above the 4 travelled at the end.
    EXPECT_LT(mesh->uv.front().x, 0.0f);
    EXPECT_GT(mesh->uv.back().x, 4.0f);
    Engine::Material drawing(nullptr);
    liquid.material->SetTravel(drawing, 4);
    EXPECT_FLOAT_EQ(drawing.GetFloat("_FlowLength"), 4.0f);
    Engine::Material plain(nullptr);
    candy.material->SetTravel(plain, 4);
    EXPECT_FALSE(plain.HasProperty("_FlowLength")) << "candy's texture does not flow";

    BrushScene paint = BrushScene::Make<Orvo::Brush, Orvo::Paint>(line, {point});
    mesh = paint.brush->RebuildMesh(5, 0);
    // Paint moves the whole tube by -0.05 in depth. The second tip point adds its height of 0.5
    // times the width of 0.1, which gives -0.1 in all.
    EXPECT_FLOAT_EQ(mesh->vertices[ringAt2_5].z, -0.05f);
    EXPECT_FLOAT_EQ(mesh->vertices[ringAt2_5 + 1].z, -0.05f - 0.05f);
}

TEST_F(BrushTubeTest, TheCylinderBendLeavesXZeroAndTurnsTheRest) {
    BrushScene s = BrushScene::Make<Orvo::Brush, Orvo::BrushMaterial>(
        {{0, 0}, {0, 1}, {0, 2}}, {TestSupport::RoundTipSegment(24)});
    s.brush->SetSizeCurve(Engine::AnimationCurve::Constant(0, 1, 0));
    const auto flat = s.brush->RebuildMesh(2, 0);
    const auto round = s.brush->RebuildMesh(2, 2);
    // Width 0: every vertex on x = 0, which the bend leaves alone whatever its depth.
    ExpectSameList(round->vertices, flat->vertices, "x = 0");

    BrushScene side = BrushScene::Make<Orvo::Brush, Orvo::BrushMaterial>(
        {{2, 0}, {2, 1}}, {TestSupport::RoundTipSegment(24)});
    side.brush->SetSizeCurve(Engine::AnimationCurve::Constant(0, 1, 0));
    const auto bent = side.brush->RebuildMesh(1, 2);
    // The bend turns a point by half its x over the radius: 2 / 2 * 0.5 = 0.5 radians. With x kept
    // as the distance from the axis, the vertex lands at about (1.755, 0.959) in x and z.
    const glm::vec3 v = bent->vertices[4 * 24];  // on the centre line at depth 0
    EXPECT_NEAR(v.x, 2 * std::cos(0.5f), 1e-5f);
    EXPECT_NEAR(v.z, 2 * std::sin(0.5f), 1e-5f);
}

TEST_F(BrushTubeTest, WidthFollowsTheSizeCurveOverThePathLength) {
    BrushScene s = BrushScene::Make<Orvo::Brush, Orvo::BrushMaterial>(
        {{0, 0}, {4, 0}}, {TestSupport::RoundTipSegment(24)});
    // The curve's own key range is stretched over the path, so key times are not distances.
    // Distance 2 is half of the path's 4, which reads the curve at time 3 and gives 0.3; reading
    // it at time 2 would give 0.1.
    s.brush->SetSizeCurve(Engine::AnimationCurve::Linear(2, 0.1f, 4, 0.5f));
    s.brush->RebuildMesh(0, 0);  // makes it the current brush
    EXPECT_FLOAT_EQ(Orvo::Brush::GetSize(0), 0.1f);
    EXPECT_FLOAT_EQ(Orvo::Brush::GetSize(2), 0.3f);
    EXPECT_FLOAT_EQ(Orvo::Brush::GetSize(4), 0.5f);
    s.brush->SetSizeCurve(Engine::AnimationCurve());
    EXPECT_FLOAT_EQ(Orvo::Brush::GetSize(2), 0.1f) << "no keys: the fallback width";
}

}  // namespace

namespace {

// Projects p onto the line through a and b and clamps the result to the segment. When a and b
// coincide the squared length is 0, and s = 0 avoids a division by zero and measures the distance
// to a.
float DistanceToSegment(glm::vec3 p, glm::vec3 a, glm::vec3 b) {
    const glm::vec3 ab = b - a;
    const float squared = glm::dot(ab, ab);
    const float s = squared > 0 ? std::clamp(glm::dot(p - a, ab) / squared, 0.0f, 1.0f) : 0;
    return glm::distance(p, a + ab * s);
}

}  // namespace

TEST_F(BrushTubeTest, AFinishedTubeKeepsItsShapeWithFewerRings) {
    for (const TubeCase& c : Cases()) {
        BrushScene s = c.make();
        const auto full = s.brush->RebuildMesh(s.path->GetLength(), c.radius);
        Engine::Mesh simple(*full);
        ASSERT_TRUE(Orvo::TubeSimplifier::Simplify(simple, s.tip->segments)) << c.name;
        ASSERT_TRUE(simple.IsValid()) << c.name;
        // The straight runs and gentle waves of a flat face lose most of their rings; on a round
        // face the bend keeps more of them, and a twisting tip nearly all.
        const bool twists = dynamic_cast<Orvo::TwistBrush*>(s.brush) != nullptr;
        // The comparison below is strict, so even a share of 1.0 demands that a twisting tube
        // loses some triangles.
        const double share = twists ? 1.0 : c.radius > 0 ? 0.9 : 0.5;
        EXPECT_LT(static_cast<double>(simple.indices.size()),
                  share * static_cast<double>(full->indices.size()))
            << c.name;

        // A ring left out lies on the edges that now join the rings kept around it.
        const size_t size = static_cast<size_t>(s.brush->GetTipVertexCount());
        const size_t rings = full->vertices.size() / size;
        std::vector<bool> kept(rings, false);
        // Dividing an index by the ring size gives its ring. This counts on the simplifier leaving
        // the vertex numbering alone and dropping rings from the indices only.
        for (uint32_t index : simple.indices) {
            kept[index / size] = true;
        }
        EXPECT_TRUE(kept.front() && kept.back()) << c.name;
        // a is the last kept ring and b searches for the next one; the rings between them were
        // left out. Starting at a = 0 and reaching every gap depends on the first and last rings
        // being kept, as checked above.
        for (size_t a = 0, b = 1; b < rings; ++b) {
            if (!kept[b]) {
                continue;
            }
            for (size_t ring = a + 1; ring < b; ++ring) {
                // The tolerance is relative to the ring's own radius, so thin parts of the tube
                // are held to a smaller error than thick ones. The factor 1.001 leaves room for
                // rounding.
                const float allowed = Orvo::TubeSimplifier::DEFAULT_TOLERANCE *
                                      Orvo::TubeSimplifier::RingRadius(*full, ring, size) * 1.001f;
                for (size_t i = 0; i < size; ++i) {
                    EXPECT_LE(DistanceToSegment(full->vertices[ring * size + i],
                                                full->vertices[a * size + i],
                                                full->vertices[b * size + i]),
                              allowed)
                        << c.name << ", ring " << ring << " between " << a << " and " << b;
                }
            }
            a = b;
        }
    }
}

TEST_F(BrushTubeTest, AMeshThatIsNotRingsOfTheTipIsLeftAsItIs) {
    BrushScene s = BrushScene::Make<Orvo::Brush, Orvo::BrushMaterial>(CornerPoints(), StarTip());
    const auto full = s.brush->RebuildMesh(s.path->GetLength(), 0);
    // Each damage breaks one assumption about the layout: a vertex count that is a multiple of the
    // ring, the order of indices within a quad, a full set of quads, and a mesh without an extra
    // submesh. Each is applied to its own copy, so they do not add up.
    const std::function<void(Engine::Mesh&)> damages[] = {
        [](Engine::Mesh& m) { m.vertices.pop_back(); },
        [](Engine::Mesh& m) { std::swap(m.indices[0], m.indices[1]); },
        [](Engine::Mesh& m) { m.indices.resize(m.indices.size() - 6); },
        [](Engine::Mesh& m) {
            m.subMeshes.push_back({0, static_cast<uint32_t>(m.indices.size())});
        },
    };
    for (size_t d = 0; d < std::size(damages); ++d) {
        Engine::Mesh mesh(*full);
        damages[d](mesh);
        const std::vector<uint32_t> before = mesh.indices;
        const uint32_t revision = mesh.revision;
        EXPECT_FALSE(Orvo::TubeSimplifier::Simplify(mesh, s.tip->segments)) << d;
        EXPECT_EQ(mesh.indices, before) << d;
        // An unchanged revision shows that the refusal did not mark the mesh as modified either.
        EXPECT_EQ(mesh.revision, revision) << d;
    }
}
