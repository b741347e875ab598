/*
 * Drives single paths frame by frame and checks where they stand, what they ask of their decorator
 * and device, and the guideline mesh they build. A path takes its finger, readiness and automatic
 * flags from Path::Input(), one state shared by all paths, which the tests set directly or through
 * simulated touches. Step advances the clock, while a path draws only when DoFrame is called after
 * it. The recording decorator and device count the calls that come back. The last test runs the
 * guideline's moving texture by itself.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Device.h"
#include "engine/render/Mesh.h"
#include "game/data/Config.h"
#include "game/decoration/BezierPath.h"
#include "game/decoration/Decorator.h"
#include "game/decoration/Guideline.h"
#include "tests/game/frame/FrameFixture.h"
#include "tests/support/BrushScene.h"

namespace {

using Orvo::Path;

// Counts what the path asks of its decorator.
class RecordingDecorator : public Orvo::Decorator {
public:
    int presses = 0, releases = 0, updates = 0;
    void Press() override { ++presses; }
    void Release() override { ++releases; }
    void UpdateDecoration() override { ++updates; }
};

class PathTest : public Orvo::FrameTests::FrameTest {
protected:
    PathTest() {
        Path::Input().ready = true;
        auto recording = std::make_unique<Orvo::FrameTests::RecordingDevice>();
        // The raw pointer is taken before ownership moves to Engine::Device, and the tests read
        // the recorded vibrations through it.
        device = recording.get();
        Engine::Device::Set(std::move(recording));
        decorator = Engine::CreateGameObject("Decorator")->AddComponent<RecordingDecorator>();
    }

    TestSupport::PlainPath* MakePath(std::vector<glm::vec2> points) {
        auto* path = Engine::CreateGameObject("Path")->AddComponent<TestSupport::PlainPath>();
        path->SetPoints(std::move(points));
        path->SetDecorator(decorator);
        return path;
    }

    // Builds a straight line along x from svg data, so its points are those that Init produces.
    // Tests therefore compare with GetLength() and GetPoints().back() where they need exact
    // equality, and with the given length only within a tolerance.
    Orvo::BezierPath* MakeLine(float length) {
        auto* path = Engine::CreateGameObject("Bezier")->AddComponent<Orvo::BezierPath>();
        path->svgPoints = {{0, 0}, {length, 0}};
        path->svgCommands = {0, 1};
        path->SetDecorator(decorator);
        path->Init(true);
        return path;
    }

    Orvo::FrameTests::RecordingDevice* device = nullptr;
    RecordingDecorator* decorator = nullptr;
};

TEST_F(PathTest, TravelToFindsTheSegmentAndThePoint) {
    Path* path = MakePath({{0, 0}, {1, 0}, {1, 2}});
    struct Row {
        float distance;
        glm::vec2 position;
        int segment;
        float onSegment;
    };
    // The path is 1 + 2 = 3 long. Distance 2 uses up the first segment and goes 1 along the
    // second, to (1, 1). Distance 9 is held at the end and -1 at the start.
    const std::vector<Row> rows{
        {0, {0, 0}, 1, 0}, {0.4f, {0.4f, 0}, 1, 0.4f}, {1, {1, 0}, 2, 0},  {2, {1, 1}, 2, 1},
        {3, {1, 2}, 2, 2}, {9, {1, 2}, 2, 2},          {-1, {0, 0}, 1, 0},
    };
    for (const Row& row : rows) {
        path->TravelTo(row.distance);
        EXPECT_NEAR(path->GetCurrentPosition().x, row.position.x, 1e-6f) << row.distance;
        EXPECT_NEAR(path->GetCurrentPosition().y, row.position.y, 1e-6f) << row.distance;
        EXPECT_EQ(path->GetTraveledDistance(), std::clamp(row.distance, 0.0f, 3.0f));
    }
    // A clamped move still updates the decorator once, so seven rows give seven updates.
    EXPECT_EQ(decorator->updates, static_cast<int>(rows.size()));
}

TEST_F(PathTest, HeldFingerMovesAtDrawSpeedAndStopsExactlyAtTheEnd) {
    Orvo::BezierPath* path = MakeLine(1);
    ASSERT_GE(path->GetPoints().size(), 2u);
    EXPECT_NEAR(path->GetLength(), 1, 1e-5f);
    path->BeginDecoration();
    Path::Input().touched = true;
    Step(1);
    path->DoFrame();
    // One frame at 3 units a second is 3 / 60 = 0.05.
    EXPECT_NEAR(path->GetTraveledDistance(), 0.05f, 1e-5f);
    EXPECT_NEAR(path->GetCurrentPosition().x, 0.05f, 1e-4f);
    // 41 frames would cover 2.05, about twice the path, so the last moves must be cut off. The end
    // is compared exactly because rounding left in the distance would keep a path from finishing.
    for (int i = 0; i < 40; ++i) {
        Step(1);
        path->DoFrame();
    }
    EXPECT_EQ(path->GetTraveledDistance(), path->GetLength());
    EXPECT_EQ(path->GetCurrentPosition(), path->GetPoints().back());
    EXPECT_TRUE(path->IsFinished());
    // Five pulses a second at most: 41 frames are 0.68 s of real time.
    EXPECT_LE(device->vibrations.size(), 4u);
    // The line is drawn in about 20 frames, a third of a second, which has room for two pulses at
    // that rate. A third one shows that pulses go on while the finger rests at the end.
    EXPECT_GE(device->vibrations.size(), 3u);
    EXPECT_EQ(device->vibrations.front(), std::make_pair(30, 60));
}

TEST_F(PathTest, NoMoveWithoutFingerOrReadinessAndAutoMovesSilently) {
    struct Row {
        bool touched, ready, automatic;
        bool moves;
        bool vibrates;
    };
    // Without readiness a finger moves nothing. Automatic play moves without a finger, but only
    // the finger's own move vibrates.
    const std::vector<Row> rows{{false, true, false, false, false},
                                {true, false, false, false, false},
                                {false, true, true, true, false},
                                {true, true, false, true, true}};
    for (const Row& row : rows) {
        // Each row gets a new path, so any distance above zero comes from its own single DoFrame.
        Orvo::BezierPath* path = MakeLine(2);
        path->BeginDecoration();
        // The device is shared by all rows, so pulses of earlier ones must be dropped first.
        device->vibrations.clear();
        Path::Input().touched = row.touched;
        Path::Input().ready = row.ready;
        Path::Input().automatic = row.automatic;
        Step(12);  // past the vibration rate limit
        path->DoFrame();
        EXPECT_EQ(path->GetTraveledDistance() > 0, row.moves);
        EXPECT_EQ(!device->vibrations.empty(), row.vibrates);
    }
}

TEST_F(PathTest, ATouchOverTheInterfaceNeitherSetsNorClearsTheFinger) {
    Orvo::BezierPath* path = MakeLine(2);
    path->BeginDecoration();
    bool overUI = true;
    // The query reads overUI at the time it is asked, so changing the variable moves the interface
    // under the finger or away from it.
    Engine::Input::SetPointerOverUIQuery([&overUI](glm::vec2) { return overUI; });
    Engine::Input::PressFinger(0, {10, 10});
    Step(1);
    path->DoFrame();
    EXPECT_FALSE(Path::Input().touched);
    EXPECT_EQ(decorator->presses, 0);
    Engine::Input::ReleaseFinger(0);
    Step(1);
    // Changed only after the release has been stepped through, so the first touch begins and ends
    // over the interface.
    overUI = false;
    Engine::Input::PressFinger(0, {10, 10});
    Step(1);
    path->DoFrame();
    EXPECT_TRUE(Path::Input().touched);
    EXPECT_EQ(decorator->presses, 1);
    EXPECT_EQ(path->GetTraveledDistance(), 0) << "the frame a touch begins never moves";
    overUI = true;
    Engine::Input::ReleaseFinger(0);
    Step(1);
    path->DoFrame();
    // The lift is ignored as well, so the path goes on treating the finger as down and the
    // decorator gets no release.
    EXPECT_TRUE(Path::Input().touched) << "lifted over a button";
    EXPECT_EQ(decorator->releases, 0);
}

TEST_F(PathTest, FallBackSlidesBackOnceAndNeverBeforeTheStart) {
    Path* path = MakePath({{0, 0}, {2, 0}, {4, 0}});
    path->TravelTo(0.4f);
    Path::Input().touched = true;
    // The slide covers 1 unit, so from 0.4 it would end at -0.6 and is held at 0. Readiness is off
    // until it ends, which keeps a held finger from drawing against it.
    path->FallBack(nullptr);
    EXPECT_FALSE(Path::Input().ready);
    path->FallBack(nullptr);  // a second touch during the slide is ignored
    EXPECT_EQ(decorator->releases, 1);
    Step(40);
    EXPECT_EQ(path->GetTraveledDistance(), 0);
    EXPECT_EQ(path->GetCurrentPosition(), glm::vec2(0, 0));
    EXPECT_TRUE(Path::Input().ready);
    EXPECT_EQ(decorator->presses, 1) << "the finger was still down";
    EXPECT_EQ(device->vibrations.front(), std::make_pair(20, 40));

    path->TravelTo(3);
    path->FallBack(nullptr);
    // The finger is looked at when the slide ends, not when it starts. With it up by then, the
    // press count stays at 1 after the slide from 3 to 2.
    Path::Input().touched = false;  // lifted during the slide
    Step(40);
    EXPECT_NEAR(path->GetTraveledDistance(), 2, 1e-5f);
    EXPECT_EQ(decorator->presses, 1);
}

TEST_F(PathTest, AFlatSurfacePlacesDrawingsAtThePath) {
    Path* path = MakePath({{0, 0}, {1, 0}});
    path->GetTransform()->localPosition = {2, 1, 0};
    Engine::GameObject* drawing = Engine::CreateGameObject("Drawing");
    drawing->GetTransform()->SetLocalEulerAngles({0, 30, 0});
    path->PlaceDrawing(drawing->GetTransform());
    EXPECT_EQ(drawing->GetTransform()->localPosition, glm::vec3(2, 1, 0));
    // The quaternion is given w first, so this is no rotation: the drawing's own 30 degrees are
    // replaced, not added to.
    EXPECT_EQ(drawing->GetTransform()->localRotation, glm::quat(1, 0, 0, 0));
}

TEST_F(PathTest, GuidelineFansFollowTheTurn) {
    struct Row {
        const char* name;
        std::vector<glm::vec2> points;
        size_t sections;
    };
    // 2 start vertices, 4 start-cap and 4 end-cap sections, one section a segment, and fans.
    const std::vector<Row> rows{
        {"straight", {{0, 0}, {1, 0}, {2, 0}}, 1 + 4 + 2 + 4},
        {"90 degrees", {{0, 0}, {1, 0}, {1, 1}}, 1 + 4 + 2 + 4 + 4},
        {"reversal", {{0, 0}, {1, 0}, {0, 0}}, 1 + 4 + 2 + 9 + 4},
        // The rounded directions of these reversals meet with a dot just inside -1 and just
        // outside it (where acos has no answer).
        {"reversal, dot above -1", {{0, 0}, {1, 1}, {0, 0}}, 1 + 4 + 2 + 9 + 4},
        {"reversal, dot below -1", {{0, 0}, {3, 3}, {0, 0}}, 1 + 4 + 2 + 9 + 4},
    };
    for (const Row& row : rows) {
        const auto mesh = MakePath(row.points)->MakeGuidelineMesh();
        ASSERT_EQ(mesh->vertices.size(), row.sections * 2) << row.name;
        // Neighbouring sections are joined by two triangles, six indices. The straight line has 11
        // sections, hence 22 vertices and 60 indices.
        EXPECT_EQ(mesh->indices.size(), (row.sections - 1) * 6) << row.name;
        EXPECT_TRUE(mesh->IsValid()) << row.name;
        for (const glm::vec3& v : mesh->vertices) {
            // An acos of a dot product just below -1 would give NaN, and that would spread into
            // the fan's vertices.
            ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) << row.name;
        }
        // Between the caps every section, the fan's included, spans the whole width.
        for (size_t i = 1 + 4; i < row.sections - 4; ++i) {
            const glm::vec3 a = mesh->vertices[2 * i], b = mesh->vertices[2 * i + 1];
            EXPECT_NEAR(glm::distance(glm::vec2(a), glm::vec2(b)), Path::GUIDELINE_WIDTH, 1e-5f)
                << row.name << ", section " << i;
        }
    }
    // Later parts of the strip lie nearer the viewer; the texture runs at half the distance.
    const auto mesh = MakePath({{0, 0}, {6, 0}})->MakeGuidelineMesh();
    EXPECT_NEAR(mesh->vertices[mesh->vertices.size() - 3].z, -0.02f, 1e-4f);
    // uv[2] is the first vertex of the second section, pi / 8 round the start cap. That lies 0.05
    // * cos(22.5°) = 0.0462 behind the start, which is halved and taken from 1.1 to give about
    // 1.0769.
    EXPECT_NEAR(mesh->uv[2].x, -0.05f * std::cos(3.14159265f / 8) * 0.5f + 1.1f, 1e-5f);
    // The work lists are shared by all paths, so anything left in them would end up in the next
    // mesh.
    EXPECT_TRUE(Path::Lists().vertices.empty() && Path::Lists().indices.empty());
}

TEST_F(PathTest, TheGuidelineTextureRunsThenStartsOver) {
    auto* guideline = Engine::CreateGameObject("Guideline")->AddComponent<Orvo::Guideline>();
    // A 6 unit line at half the distance plus 1 gives 4. The offset t then runs from 0 to just
    // past -5, one more than the length, before it starts over.
    guideline->Length = 6 * 0.5f + 1;
    float lowest = 0;
    bool wrapped = false;
    for (int i = 0; i < 60 * 6 && !wrapped; ++i) {
        Step(1);
        // The restart sets t to exactly 0, so equality is enough, and lowest keeps the value of
        // the frame before it.
        wrapped = guideline->t == 0;
        lowest = std::min(lowest, guideline->t);
    }
    EXPECT_TRUE(wrapped);
    EXPECT_LT(lowest, -5.0f);
    EXPECT_GE(lowest, -5.1f);
}

}  // namespace
