/*
 * Drives the sprinkle decorator along paths of known length and checks where clumps fall, how the
 * hand moves, what the batch mesh holds and when memory is allocated. Build assembles a level with
 * surface, decorator, path and bag; Start begins a path at its first point; StrokePath::Travel
 * then sets distance and point and calls the decorator's update. Previews and academy strokes
 * bypass Start and call the decorator directly. With the default spacing of 0.4 and ten sprinkles
 * a clump, a travel of 2.0 gives 5 clumps and 50 sprinkles, arithmetic that many expectations rest
 * on.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/decoration/CakeSurface.h"
#include "game/tools/ShapeMesh.h"
#include "game/tools/Sprinkles.h"
#include "tests/game/tools/BagFixture.h"
#include "tests/support/AllocationCounter.h"

namespace Orvo::BagTests {
namespace {

// A path whose travel the test sets directly, as the path kinds do.
class StrokePath : public Path {
public:
    void Lay(std::vector<glm::vec2> value) { SetPoints(std::move(value)); }
    /// Puts the bag's point at `p` without travelling (the start of a path).
    void StandAt(glm::vec2 p) { SetCurrentPosition(p); }

    /// Moves the bag's point to `d` along the polyline and lets the decorator update.
    void Travel(float d) {
        // Held by reference: a copy of the points would allocate and spoil the tests that count
        // allocations around Travel.
        const std::vector<glm::vec2>& p = GetPoints();
        // Stored before the loop below uses d up. Distance and point are both set before the
        // update, so the decorator sees them in step.
        SetTraveledDistanceValue(d);
        // The last point is the fallback when d reaches or passes the full length, so the list
        // must not be empty. On (0,0), (1,0), (1,1.5) a travel of 1.2 uses up the first segment,
        // leaves 0.2 and ends at (1, 0.2).
        glm::vec2 at = p.back();
        for (size_t i = 1; i < p.size(); ++i) {
            const float m = glm::distance(p[i - 1], p[i]);
            if (d < m) {
                at = p[i - 1] + (p[i] - p[i - 1]) / m * d;
                break;
            }
            d -= m;
        }
        SetCurrentPosition(at);
        GetDecorator()->UpdateDecoration();
    }
};

// Holds raw pointers to the objects of the latest Build. A test that builds several times must
// destroy level and holder before the next pass, because Build overwrites these pointers without
// releasing what they refer to.
class SprinklesTest : public BagTest {
protected:
    /// A level object holding a surface of `radius` (0: flat), a path and the shipped
    /// sprinkles `asset`, configured before it is created.
    void Build(float radius, float spacing = 0.4f, int count = 10,
               const std::string& asset = "Sprinkles/Rods") {
        level = runtime.CreateObject("Level");
        // The level stays inactive while it is put together, so that the sprinkles have their
        // configuration by the time it is switched on.
        level->SetActive(false);
        Engine::GameObject* surfaceObject = runtime.CreateObject("Surface", level);
        surface = surfaceObject->AddComponent<CakeSurface>();
        surface->type = radius > 0 ? CakeSurface::Type::Round : CakeSurface::Type::Flat;
        // The radius is handed over only through this z offset; the type merely tells round from
        // flat.
        surfaceObject->GetTransform()->localPosition = {0, 0, -radius};
        const auto templ = Engine::Resources::LoadPrefab(asset);
        ASSERT_TRUE(templ);
        sprinkles = Engine::Instantiate(*templ->Root(), surfaceObject)->GetComponent<Sprinkles>();
        ASSERT_NE(sprinkles, nullptr);
        std::vector<Engine::Ref<Engine::MeshRenderer>> templates;
        // Build can run more than once in a test, so renderers of an earlier level must not linger
        // here. The search includes inactive children, since the templates are switched off.
        found.clear();
        sprinkles->GetGameObject()->GetComponentsInChildren(found, true);
        // Same order as found, which lets a strewn sprinkle's templateIndex be looked up in found
        // later.
        templates.assign(found.begin(), found.end());
        sprinkles->Configure(templates, spacing, 0.4f, count);
        level->SetActive(true);
        surface->Init(false, false);  // before the path exists: it only takes the radius
        path = runtime.CreateObject("Path", surfaceObject)->AddComponent<StrokePath>();
        path->SetDecorator(sprinkles);
        path->SetSurface(surface);
        bag = NewBag("Default");
        surface->Begin(bag, nullptr);
    }

    /// Begins the path as the path itself does: its point at the start, then the decorator.
    void Start(std::vector<glm::vec2> points) {
        // The first point has to be read before the vector is moved into Lay; the list must hold
        // at least one point.
        path->StandAt(points.front());
        path->Lay(std::move(points));
        sprinkles->StartDecoration(path, false);
    }

    /// Sprinkles strewn on the current path.
    const std::vector<StrewnSprinkle>& Strewn() const { return sprinkles->GetStrewn(); }

    /// The renderers drawing the current path's sprinkles (the hand's cluster aside).
    std::vector<Engine::MeshRenderer*> GroupRenderers() const {
        std::vector<Engine::MeshRenderer*> out;
        Engine::Transform* g = sprinkles->GetGroup()->GetTransform();
        for (int i = 0; i < g->GetChildCount(); ++i) {
            Engine::GameObject* child = g->GetChild(i)->GetGameObject();
            // The hand hangs under the same group and carries its own cluster of sprinkles, which
            // would otherwise be counted as strewn ones.
            if (child != sprinkles->GetHand()) {
                child->GetComponentsInChildren(out, false);
            }
        }
        return out;
    }

    Engine::GameObject* level = nullptr;
    /// The sprinkle templates, in the decorator's order.
    std::vector<Engine::MeshRenderer*> found;
    CakeSurface* surface = nullptr;
    Sprinkles* sprinkles = nullptr;
    StrokePath* path = nullptr;
    PastryBag* bag = nullptr;
};

TEST_F(SprinklesTest, ClumpsFallAtEverySpacingOfTravelOnceEach) {
    struct Case {
        const char* what;
        std::vector<float> travel;
        int clumps;
    };
    // Clumps are due at 0.4, 0.8, 1.2 and so on, the limit included: 0.79 gives one and 0.8 gives
    // two. A jump from 0.8 to 2.1 adds those at 1.2, 1.6 and 2.0. Going back to 1.1 leaves the
    // count at five, and 2.45 adds only the one at 2.4.
    const Case cases[] = {
        {"just short of the second", {0.79f}, 1},
        {"on the second", {0.79f, 0.8f}, 2},
        {"a long frame drops the missed ones", {0.8f, 2.1f}, 5},
        {"a pull-back drops nothing twice", {2.1f, 1.1f, 2.1f}, 5},
        {"and the next falls in its place", {2.1f, 1.1f, 2.1f, 2.45f}, 6},
        {"the end of the path", {4.0f}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build(0);
        Start({{0, 0}, {4, 0}});
        for (float d : c.travel) {
            path->Travel(d);
        }
        const std::vector<StrewnSprinkle>& strewn = Strewn();
        EXPECT_EQ(sprinkles->GetFilledIndex(), c.clumps);
        ASSERT_EQ(strewn.size(), static_cast<size_t>(c.clumps) * 10);
        // Every sprinkle lies within half the radius of the centre of its own clump.
        std::vector<int> perClump(static_cast<size_t>(c.clumps), 0);
        for (const StrewnSprinkle& s : strewn) {
            const glm::vec3 p = s.position;
            // Recovers the clump from the position. Clump k is centred at 0.4 * (k + 1) and
            // reaches 0.2 to each side, half the spacing, so rounding finds the nearest centre: x
            // = 0.95 gives 2.375, rounded to 2, so k = 1 with its centre at 0.8.
            const int k = static_cast<int>(std::lround(p.x / 0.4f)) - 1;
            ASSERT_GE(k, 0);
            ASSERT_LT(k, c.clumps);
            EXPECT_LE(glm::distance(glm::vec2(p), glm::vec2(0.4f * static_cast<float>(k + 1), 0)),
                      0.2f + 1e-5f);
            EXPECT_EQ(p.z, 0.0f);
            ++perClump[static_cast<size_t>(k)];
        }
        for (int n : perClump) {
            EXPECT_EQ(n, 10);
        }
        // Each case needs its own level and bag, so the old ones are destroyed and a frame is
        // stepped before the next Build.
        Engine::Destroy(level);
        Engine::Destroy(holder);
        Step();
        ClearFlags();
    }
}

TEST_F(SprinklesTest, TheCursorCrossesShortSegmentsAndStopsAtTheLastPoint) {
    Build(0);
    path->Lay({{0, 0}, {0.1f, 0}, {0.1f, 0.1f}, {0.2f, 0.1f}, {0.2f, 1.0f}});
    struct Step {
        float length;
        glm::vec2 point;
    };
    // Each length is added to where the cursor stands. After 0.05, a further 0.35 makes 0.4: three
    // segments of 0.1 are crossed and 0.1 is left on the last, giving (0.2, 0.2). The length of 10
    // overshoots the end, and the cursor then stays there.
    const Step steps[] = {
        {0.05f, {0.05f, 0}},   {0.35f, {0.2f, 0.2f}}, {0.1f, {0.2f, 0.3f}},
        {10.0f, {0.2f, 1.0f}}, {0.4f, {0.2f, 1.0f}},
    };
    sprinkles->StartDecoration(path, true);
    for (const Step& s : steps) {
        const glm::vec2 p = sprinkles->Advance(s.length);
        EXPECT_NEAR(p.x, s.point.x, 1e-5f) << s.length;
        EXPECT_NEAR(p.y, s.point.y, 1e-5f) << s.length;
    }
    sprinkles->StartDecoration(path, true);
    const glm::vec2 again = sprinkles->Advance(0.15f);
    EXPECT_NEAR(again.y, 0.05f, 1e-5f) << "each start walks from the first point";
}

TEST_F(SprinklesTest, TheHandsClusterGrowsWithTheClumpsPerUnit) {
    struct Case {
        float spacing;
        int count;
        int cluster;
    };
    // The expected sizes fit half the sprinkles per unit, count / spacing / 2, with a minimum of
    // one: 10 / 0.4 / 2 = 12.5 gives 12, 3 / 0.1 / 2 gives 15, while 0.5 and 0 both give 1.
    for (const Case& c : {Case{0.4f, 10, 12}, Case{1, 1, 1}, Case{0.1f, 3, 15}, Case{0.4f, 0, 1}}) {
        Build(0, c.spacing, c.count);
        EXPECT_EQ(sprinkles->GetIdle()->GetTransform()->GetChildCount(), c.cluster)
            << c.spacing << " " << c.count;
        for (int i = 0; i < sprinkles->GetIdle()->GetTransform()->GetChildCount(); ++i) {
            const glm::vec3 p = sprinkles->GetIdle()->GetTransform()->GetChild(i)->localPosition;
            EXPECT_LE(glm::length(p), 0.2f + 1e-5f);
        }
        ExpectNear(sprinkles->GetHand()->GetTransform()->GetPosition(), Sprinkles::HAND_AWAY);
        Engine::Destroy(level);
        Engine::Destroy(holder);
        Step();
    }
}

TEST_F(SprinklesTest, TheHandComesInFollowsThePathAndLeaves) {
    const float r = 2;
    Build(r);
    Start({{1, 0.5f}, {3, 0.5f}});
    EXPECT_FALSE(Path::Input().ready);
    EXPECT_TRUE(bag->IsFinished()) << "the bag makes way for the hand";
    EXPECT_EQ(sprinkles->GetGroup()->GetName(), "sprinkles");
    Engine::Transform* hand = sprinkles->GetHand()->GetTransform();
    EXPECT_EQ(hand->GetParent(), sprinkles->GetGroup()->GetTransform());
    // Input is held back until the hand has arrived: not yet after 0.4 seconds, but by 0.6.
    Seconds(0.4f);
    EXPECT_FALSE(Path::Input().ready);
    Seconds(0.2f);
    EXPECT_TRUE(Path::Input().ready);
    EXPECT_TRUE(sprinkles->IsIdling());
    // The flat x becomes a distance from the local origin at angle phi in the x-z plane, y is
    // kept, and the hand stands 0.3 off the surface at a right angle. For x = 1 and r = 2, phi is
    // 0.25 and the hand is near (1.043, 0.5, -0.043).
    const auto expectHandAt = [&](float x, float y) {
        const float phi = x / r * 0.5f;
        ExpectNear(hand->localPosition, {x * std::cos(phi) + 0.3f * std::sin(phi), y,
                                         x * std::sin(phi) - 0.3f * std::cos(phi)});
        ExpectNear(hand->localRotation * glm::vec3(0, 0, 1), {std::sin(phi), 0, std::cos(phi)});
    };
    expectHandAt(1, 0.5f);
    path->Travel(1.3f);
    expectHandAt(2.3f, 0.5f);
    // Sprinkles sit on the bent surface but keep their own random turn.
    for (const StrewnSprinkle& s : Strewn()) {
        const glm::vec3 p = s.position;
        // Bending keeps the distance from the origin in the x-z plane, so this gives back the
        // sprinkle's flat x, from which the expected angle follows.
        const float x = std::sqrt(p.x * p.x + p.z * p.z);
        EXPECT_NEAR(std::atan2(p.z, p.x), x / r * 0.5f, 1e-4f);
    }

    sprinkles->EndDecoration();
    // Input closes at once, while the hand still needs time to leave.
    EXPECT_FALSE(Path::Input().ready);
    Seconds(0.6f);
    EXPECT_FALSE(sprinkles->GetHand()->activeSelf());
    ExpectNear(hand->GetPosition(), Sprinkles::HAND_AWAY);
    EXPECT_FALSE(sprinkles->IsIdling());
}

TEST_F(SprinklesTest, OnAFlatSurfaceTheHandHoversAboveThePoint) {
    Build(0);
    Start({{0, 0}, {2, 1}});
    // Lets the hand finish coming in, so that the position checked below is the one that follows
    // the path.
    Seconds(0.6f);
    path->Travel(1.0f);
    const glm::vec2 at = path->GetCurrentPosition();
    ExpectNear(sprinkles->GetHand()->GetTransform()->localPosition,
               {at.x, at.y, Sprinkles::HAND_DEPTH});
}

TEST_F(SprinklesTest, APreviewStrewsTheWholePathWithoutTheHand) {
    Build(0);
    path->Lay({{0, 0}, {1, 0}, {1, 1.5f}});
    sprinkles->StartDecoration(path, true);
    sprinkles->MakePreview();
    // The path is 1 + 1.5 = 2.5 long, which has room for six clumps, the last at 2.4. No Travel
    // call is needed.
    EXPECT_EQ(Strewn().size(), 6u * 10);
    EXPECT_FALSE(bag->IsFinished());
    ExpectNear(sprinkles->GetHand()->GetTransform()->GetPosition(), Sprinkles::HAND_AWAY);
}

TEST_F(SprinklesTest, AnAcademyStrokeDropsAClumpOnlyOneSpacingOnFromTheLast) {
    Build(0);
    path->Lay({{0, 0}, {1, 0}});
    sprinkles->InitDraw(path);
    sprinkles->BeginDraw({0, 0});
    // Draw receives the whole stroke so far on each call. At 0.3 the spacing is not reached; at
    // 0.45 a clump falls at the stroke's end, and the next distance counts from there, so 0.7 is
    // still too near.
    std::vector<glm::vec2> stroke{{0, 0}, {0.3f, 0}};
    sprinkles->Draw(stroke);
    EXPECT_TRUE(Strewn().empty());
    stroke.push_back({0.45f, 0});
    sprinkles->Draw(stroke);
    EXPECT_EQ(Strewn().size(), 10u);
    stroke.push_back({0.7f, 0});
    sprinkles->Draw(stroke);
    EXPECT_EQ(Strewn().size(), 10u) << "0.25 from the last clump";
    sprinkles->MoveCharacter({0.7f, 0.2f});
    ExpectNear(sprinkles->GetHand()->GetTransform()->localPosition, {0.7f, 0.2f, -0.3f});
}

TEST_F(SprinklesTest, EmptyTemplateEntriesAreSkipped) {
    Build(0);
    // Replaces the templates given by Build with a single empty reference. The filled index still
    // advances by 2.0 / 0.4 = 5 clumps, though none of them adds a sprinkle.
    sprinkles->Configure({Engine::Ref<Engine::MeshRenderer>()}, 0.4f, 0.4f, 10);
    Start({{0, 0}, {2, 0}});
    path->Travel(2.0f);
    EXPECT_EQ(sprinkles->GetFilledIndex(), 5);
    EXPECT_TRUE(Strewn().empty());
}

TEST_F(SprinklesTest, EveryShippedSprinkleSetStrewsColouredMeshes) {
    for (const char* asset : {"Sprinkles/Rods", "Sprinkles/Dots", "Sprinkles/Stars",
                              "Sprinkles/Hearts", "Sprinkles/Party"}) {
        SCOPED_TRACE(asset);
        // Capturing starts before Build so that messages from loading and configuring the set are
        // included.
        Engine::LogCapture log;
        Build(0, 0.4f, 10, asset);
        Start({{0, 0}, {2, 0}});
        path->Travel(2.0f);
        std::set<std::vector<float>> colours;
        ASSERT_EQ(Strewn().size(), 50u);
        // Every shipped set shares one material: the whole path is one mesh, one draw call.
        const std::vector<Engine::MeshRenderer*> renderers = GroupRenderers();
        ASSERT_EQ(renderers.size(), 1u);
        EXPECT_EQ(renderers[0]->GetMaterial()->GetColor(), (Engine::Color{1, 1, 1, 1}))
            << "the tint is in the vertex colours alone";
        const auto& batch = renderers[0]->GetComponent<Engine::MeshFilter>()->GetMesh();
        ASSERT_TRUE(batch);
        EXPECT_TRUE(batch->IsValid());
        // Running offset into the batch: the shapes are appended in strewing order, so each
        // sprinkle's vertices begin where the previous one's ended.
        size_t first = 0;
        for (const StrewnSprinkle& s : Strewn()) {
            // The templates are switched off, so their filters are empty: the shape is the mesh.
            const Engine::MeshRenderer* templ = found.at(static_cast<size_t>(s.templateIndex));
            const auto* shape = templ->GetComponent<ShapeMesh>();
            ASSERT_TRUE(shape);
            const std::shared_ptr<Engine::Mesh> mesh = shape->GetMesh();
            ASSERT_TRUE(mesh);
            EXPECT_TRUE(mesh->IsValid());
            EXPECT_GT(mesh->indices.size(), 30u);
            // Its vertices follow the ones before it, placed, turned and sized as the sprinkle,
            // in its own colour.
            const size_t n = mesh->vertices.size();
            ASSERT_LE(first + n, batch->colors.size());
            // The first and last vertex of each shape are enough to show that the whole block sits
            // at the right offset.
            for (size_t i : {size_t{0}, n - 1}) {
                ExpectNear(batch->vertices[first + i],
                           s.position + s.rotation * (s.scale * mesh->vertices[i]));
                EXPECT_EQ(batch->colors[first + i], s.color.ToVec4());
            }
            first += n;
            colours.insert({s.color.r, s.color.g, s.color.b});
        }
        EXPECT_EQ(first, batch->vertices.size()) << "nothing but the strewn sprinkles";
        EXPECT_GT(colours.size(), 1u) << "colours come from the gradient";
        // The streamed message is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
        Engine::Destroy(level);
        Engine::Destroy(holder);
        Step();
        ClearFlags();
    }
}

TEST_F(SprinklesTest, TravelBetweenClumpsAllocatesNothing) {
    Build(0);
    Start({{0, 0}, {4, 0}});
    // The hand's arrival is over before counting begins, and the travel to 0.41 puts the first
    // clump behind it.
    Seconds(0.6f);
    path->Travel(0.41f);
    TestSupport::AllocationCounter heap;
    // Runs from 0.41 to 0.70, short of the second clump at 0.8, so these updates only move the
    // hand.
    for (int i = 0; i < 30; ++i) {
        path->Travel(0.41f + 0.01f * static_cast<float>(i));
    }
    EXPECT_EQ(heap.Count(), 0u);
}

TEST_F(SprinklesTest, PipingAWholePathAllocatesNothingAfterTheFirstClump) {
    for (float radius : {0.0f, 2.0f}) {
        SCOPED_TRACE(radius);
        Build(radius, 0.4f, 10, "Sprinkles/Party");
        Start({{0, 0}, {2, 0.5f}, {6, 0.5f}});
        Seconds(0.6f);
        path->Travel(0.41f);  // the first clump makes the batch and its room
        TestSupport::AllocationCounter heap;
        const float end = path->GetLength();
        // Steps of 1/60 are far smaller than the spacing, so clumps fall one at a time. The path
        // is about 6.06 long, which makes 15 clumps and 150 sprinkles.
        for (float d = 0.41f; d < end; d += 1.0f / 60) {
            path->Travel(d);
        }
        // Read before GroupRenderers is called, because the vector that it returns allocates too.
        EXPECT_EQ(heap.Count(), 0u);
        // Worked out from the distance last travelled, since the loop stops just short of the
        // path's end.
        EXPECT_EQ(sprinkles->GetFilledIndex(),
                  static_cast<int>(path->GetTraveledDistance() / 0.4f));
        EXPECT_EQ(Strewn().size(), static_cast<size_t>(sprinkles->GetFilledIndex()) * 10);
        EXPECT_EQ(GroupRenderers().size(), 1u) << "four templates of one material, one mesh";
        Engine::Destroy(level);
        Engine::Destroy(holder);
        Step();
        ClearFlags();
    }
}

}  // namespace
}  // namespace Orvo::BagTests
