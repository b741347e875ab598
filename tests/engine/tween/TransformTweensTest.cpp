/*
 * Runs the transform tweens frame by frame and compares positions, rotations and scales with
 * values worked out by hand. The fixture supplies the object runtime and the tween system; a test
 * starts a tween, advances with Frames and reads the transform, or lets Record collect the whole
 * path. One second is 60 frames, so a frame count stands for a time: 30 frames are half of a one
 * second tween. Tests that look at a point midway mostly set a linear ease, which makes the
 * progress equal to the elapsed share.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Rotation.h"
#include "engine/tween/TransformTweens.h"
#include "tests/engine/routine/FrameFixture.h"

namespace Engine::Testing {
namespace {

class TransformTweensTest : public FrameFixture {
protected:
    Transform* NewTransform(const char* name, GameObject* parent = nullptr) {
        return runtime.CreateObject(name, parent)->GetTransform();
    }

    // The local position after every frame until the tween ends.
    std::vector<glm::vec3> Record(Transform* t, const Tween& tween) {
        // The first entry is the position after one frame, not the start, so path[i] belongs to
        // time (i + 1) / 60 s. A tween with endless loops would never leave this loop.
        std::vector<glm::vec3> path;
        while (tween.IsActive()) {
            Frames(1);
            path.push_back(t->localPosition);
        }
        return path;
    }
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_LT(glm::length(actual - expected), tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

TEST_F(TransformTweensTest, MovesInWorldOrLocalSpaceAndPerAxisOnlyTouchesItsAxis) {
    Transform* parent = NewTransform("Parent");
    parent->localPosition = {10, 0, 0};
    Transform* world = NewTransform("World", parent->GetGameObject());
    Transform* local = NewTransform("Local", parent->GetGameObject());
    Transform* axes = NewTransform("Axes");
    // The 9 on z has no tween and must survive two tweens that write to the same transform. The y
    // move ends at 0.25 s, and its 7 must hold while x goes on to 0.5 s.
    axes->localPosition = {0, 0, 9};
    TransformTweens::Move(world, {0, 1, 0}, 0.5f);
    TransformTweens::LocalMove(local, {1, 2, 3}, 0.5f);
    TransformTweens::LocalMoveX(axes, 5, 0.5f);
    TransformTweens::LocalMoveY(axes, 7, 0.25f);
    Frames(30);
    ExpectNear(world->GetPosition(), {0, 1, 0});
    // The parent stands at x = 10, so world x = 0 means a local x of -10.
    ExpectNear(world->localPosition, {-10, 1, 0});
    ExpectNear(local->localPosition, {1, 2, 3});
    ExpectNear(axes->localPosition, {5, 7, 9});
}

glm::vec3 ForwardOf(const Transform* t) {
    return t->localRotation * glm::vec3(0, 0, 1);
}

TEST_F(TransformTweensTest, RotationsTurnTheShortWayOrTheAnglesTakenLiterally) {
    struct Case {
        RotateMode mode;
        glm::vec3 halfway;  // forward at half time
    };
    // The sine and cosine of 45°. A turn by a around y takes forward to (sin a, 0, cos a): -45°
    // gives (-h, 0, h), 135° gives (h, 0, -h) and both 270° and -90° give (-1, 0, 0).
    const float h = 0.70710678f;
    const Case cases[] = {
        {RotateMode::Fast, {-h, 0, h}},           // 270° is reached by turning back 90°
        {RotateMode::FastBeyond360, {h, 0, -h}},  // or by turning on through 135° at halfway
    };
    for (const Case& c : cases) {
        Transform* t = NewTransform("Turner");
        TransformTweens::LocalRotate(t, glm::vec3(0, 270, 0), 1, c.mode).SetEase(Ease::Linear);
        Frames(30);
        ExpectNear(ForwardOf(t), c.halfway);
        Frames(30);
        ExpectNear(ForwardOf(t), {-1, 0, 0});
    }
}

TEST_F(TransformTweensTest, RelativeAndAddedTurnsGoAroundFromTheCurrentRotation) {
    Transform* spinner = NewTransform("Spinner");
    spinner->localRotation = EulerToQuat({0, 30, 0});
    TransformTweens::LocalRotate(spinner, glm::vec3(0, 0, -360), 1, RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(Ease::Linear);
    Transform* adder = NewTransform("Adder");
    const glm::quat start = EulerToQuat({90, 0, 0});
    adder->localRotation = start;
    TransformTweens::LocalRotate(adder, glm::vec3(0, 0, 90), 1, RotateMode::LocalAxisAdd)
        .SetEase(Ease::Linear);
    Frames(15);
    const glm::vec3 right = spinner->localRotation * glm::vec3(1, 0, 0);
    // A quarter of the time has passed, so -360° has come to -90° on top of the starting 30°
    // around y. Taking the short way would show no turn at all, as -360° ends where it began.
    ExpectNear(right, EulerToQuat({0, 30, -90}) * glm::vec3(1, 0, 0));
    // LocalAxisAdd turns around the object's own axes, so the added rotation is multiplied on the
    // right of the start: a quarter of 90° is 22.5°.
    ExpectNear(adder->localRotation * glm::vec3(1, 0, 0),
               start * EulerToQuat({0, 0, 22.5f}) * glm::vec3(1, 0, 0));
    Frames(45);
    ExpectNear(spinner->localRotation * glm::vec3(1, 0, 0),
               EulerToQuat({0, 30, 0}) * glm::vec3(1, 0, 0));
    ExpectNear(adder->localRotation * glm::vec3(0, 1, 0),
               start * EulerToQuat({0, 0, 90}) * glm::vec3(0, 1, 0));
}

TEST_F(TransformTweensTest, WorldRotationAndScaleReachTheirEnds) {
    Transform* parent = NewTransform("Parent");
    parent->localRotation = EulerToQuat({0, 90, 0});
    Transform* child = NewTransform("Child", parent->GetGameObject());
    const glm::quat target = EulerToQuat({0, 0, 45});
    TransformTweens::Rotate(child, target, 0.5f);
    TransformTweens::Scale(child, 3, 0.5f);
    Frames(30);
    // The target is a world rotation, so it must be reached in spite of the parent's 90° turn.
    ExpectNear(child->GetRotation() * glm::vec3(1, 0, 0), target * glm::vec3(1, 0, 0));
    ExpectNear(child->localScale, glm::vec3(3));
}

TEST_F(TransformTweensTest, AShakeStaysWithinItsStrengthFadesAndEndsWhereItStarted) {
    Transform* t = NewTransform("Camera");
    t->localPosition = {1, 1, 1};
    const std::vector<glm::vec3> path =
        Record(t, TransformTweens::ShakePosition(t, 1, glm::vec3(0.5f, 2, 0), 10, 90));
    // One second at 60 frames; the thirds compared below, frames 0 to 19 and 40 to 59, rely on
    // this length.
    ASSERT_EQ(path.size(), 60u);
    float early = 0;
    float late = 0;
    for (size_t i = 0; i < path.size(); ++i) {
        const glm::vec3 offset = path[i] - glm::vec3(1, 1, 1);
        EXPECT_LE(std::abs(offset.x), 0.5f + 1e-5f);
        EXPECT_LE(std::abs(offset.y), 2 + 1e-5f);
        // An axis with zero strength must not move at all, hence the exact comparison.
        EXPECT_EQ(offset.z, 0);
        if (i < 20) {
            early = std::max(early, glm::length(offset));
        } else if (i >= 40) {
            late = std::max(late, glm::length(offset));
        }
    }
    // Makes sure that there is a real shake, as a still transform would meet every limit above.
    EXPECT_GT(early, 0.3f);
    EXPECT_LT(late, early * 0.6f);
    EXPECT_EQ(path.back(), glm::vec3(1, 1, 1));
}

TEST_F(TransformTweensTest, ShakesRepeatFromTheSameSeedAndSnapToWholeNumbers) {
    Transform* t = NewTransform("Shaken");
    systems.tweens.SetRandomSeed(7);
    const std::vector<glm::vec3> first =
        Record(t, TransformTweens::ShakePosition(t, 0.5f, 3.0f, 10, 90, true));
    // The same seed repeats the path only because the shake before ended at its starting point, so
    // both recordings begin from the same place.
    systems.tweens.SetRandomSeed(7);
    const std::vector<glm::vec3> again =
        Record(t, TransformTweens::ShakePosition(t, 0.5f, 3.0f, 10, 90, true));
    systems.tweens.SetRandomSeed(8);
    const std::vector<glm::vec3> other =
        Record(t, TransformTweens::ShakePosition(t, 0.5f, 3.0f, 10, 90, true));
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    // Waypoints are whole numbers; the frames between them pass through fractions.
    const glm::vec3 waypoint = first[5];  // 0.1 s: the first swing's end (5 swings in 0.5 s)
    ExpectNear(waypoint, glm::round(waypoint));
    // Zero is a whole number too, so a shake that never left the start would pass the rounding
    // check alone.
    EXPECT_GT(glm::length(waypoint), 0.5f);
}

TEST_F(TransformTweensTest, ARotationShakeWithoutFadeKeepsSwingingAndEndsAtTheStartRotation) {
    Transform* t = NewTransform("Skin");
    const glm::quat start = EulerToQuat({10, 20, 30});
    t->localRotation = start;
    const Tween shake = TransformTweens::ShakeRotation(t, 1, 15, 10, 45, false);
    float lastSwing = 0;
    for (int i = 0; i < 59; ++i) {
        Frames(1);
        // The angle of the turn that leads from the start rotation to the present one, whatever
        // its axis.
        const float angle = glm::degrees(glm::angle(glm::inverse(start) * t->localRotation));
        EXPECT_LE(angle, 15 * 1.7321f + 1e-3f);  // 15° on each of three axes at most
        if (i >= 50) {
            lastSwing = std::max(lastSwing, angle);
        }
    }
    // Frames 51 to 59 are the last before the end; with a fade the swing would have nearly died
    // out here.
    EXPECT_GT(lastSwing, 3);
    Frames(1);
    EXPECT_FALSE(shake.IsActive());
    ExpectNear(t->localRotation * glm::vec3(1, 0, 0), start * glm::vec3(1, 0, 0));
}

TEST_F(TransformTweensTest, APunchGoesTowardsItsVectorSpringsBackAndSettles) {
    for (const float elasticity : {1.0f, 0.0f}) {
        Transform* t = NewTransform("Button");
        const std::vector<glm::vec3> path =
            Record(t, TransformTweens::PunchPosition(t, {0, 1, 0}, 1, 10, elasticity));
        // The third frame, 0.05 s in: the punch sets out towards its vector at once.
        EXPECT_GT(path[2].y, 0.1f);
        const auto [low, high] = std::minmax_element(
            path.begin(), path.end(), [](glm::vec3 a, glm::vec3 b) { return a.y < b.y; });
        EXPECT_LE(high->y, 1);
        // Elasticity decides how far it swings back past the start: with 0 it never goes below,
        // with 1 it passes -0.2.
        if (elasticity == 0) {
            EXPECT_GE(low->y, 0);
        } else {
            EXPECT_LT(low->y, -0.2f);
        }
        EXPECT_EQ(path.back(), glm::vec3(0));
    }
}

TEST_F(TransformTweensTest, AJumpHopsOnTheWayToItsEnd) {
    Transform* t = NewTransform("Shelf");
    TransformTweens::LocalJump(t, {4, 0, 0}, 2, 2, 1).SetEase(Ease::Linear);
    Frames(15);
    // Two hops in one second take 30 frames each. After 15 frames the first is at its top, y = 2,
    // with a quarter of the way done, x = 1; at 30 it has landed at x = 2.
    ExpectNear(t->localPosition, {1, 2, 0});
    Frames(15);
    ExpectNear(t->localPosition, {2, 0, 0});
    Frames(30);
    ExpectNear(t->localPosition, {4, 0, 0});
}

TEST_F(TransformTweensTest, TweensTargetTheirTransformAndNeedOne) {
    LogCapture log;
    // Even without a transform the returned tween can be chained; it is simply not active.
    EXPECT_FALSE(TransformTweens::Move(nullptr, {1, 1, 1}, 1).SetEase(Ease::Linear).IsActive());
    EXPECT_TRUE(log.Contains("TWEEN: a transform tween needs a transform"));

    Transform* gone = NewTransform("Gone");
    Transform* killed = NewTransform("Killed");
    const Tween first = TransformTweens::LocalMove(gone, {1, 1, 1}, 1);
    const Tween second = TransformTweens::ShakeScale(killed, 1, 1);
    Frames(5);
    runtime.Destroy(gone->GetGameObject());
    EXPECT_EQ(systems.tweens.Kill(killed), 1);
    Frames(2);
    // Only 7 of 60 frames have run, so neither tween can have ended by finishing.
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
}

}  // namespace
}  // namespace Engine::Testing
