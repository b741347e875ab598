/*
 * Checks keyframe sampling on a bare TransformTrack, then plays clips on a shelf object
 * instantiated from the prefab text below. The fixture steps the runtime in frames of 1/60 s, and
 * the tests read the resulting transforms. In the tracks, property 0 drives the local position, 1
 * the Euler angles and 2 the local scale. The idle clip moves the shelf itself and the close clip
 * moves only its door, so each clip's effect can be told apart.
 */
#include <gtest/gtest.h>

#include "engine/core/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/RuntimeFixture.h"

namespace {

using Engine::Animator;
using Engine::GameObject;

/// A shelf that bobs while idle and, on "stop", folds its door shut once.
constexpr const char* SHELF = R"({
  "name": "Shelf",
  "components": [{"type": "Animator", "defaultClip": "idle",
    "triggers": [{"trigger": "stop", "clip": "close"}],
    "clips": [
      {"name": "idle", "loop": true, "tracks": [
        {"target": {"ref": ""}, "property": 0,
         "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 1, 0]},
                  {"time": 2, "value": [0, 0, 0]}]}]},
      {"name": "close", "tracks": [
        {"target": {"ref": "Door"}, "property": 1,
         "keys": [{"time": 0, "value": [0, 90, 0]}, {"time": 0.5, "value": [0, 0, 0]}]},
        {"target": {"ref": "Door"}, "property": 2,
         "keys": [{"time": 0.25, "value": [1, 1, 1]}, {"time": 1, "value": [2, 2, 2]}]}]}]}],
  "children": [{"name": "Door"}]
})";

class AnimatorTest : public TestSupport::RuntimeFixture {
protected:
    // The pointers refer to the live copy, not to the prefab's template objects. No test has to
    // call Play first, because the animator starts its default clip by itself.
    AnimatorTest() {
        prefab = Engine::Prefab::FromText(SHELF, "test");
        shelf = Engine::Instantiate(*prefab->Root());
        animator = shelf->GetComponent<Animator>();
        door = shelf->Find("Door")->GetTransform();
    }

    /// Steps whole frames of 1/60 s until `seconds` have passed.
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }

    std::unique_ptr<Engine::Prefab> prefab;
    GameObject* shelf = nullptr;
    Animator* animator = nullptr;
    Engine::Transform* door = nullptr;
};

TEST(TransformTrack, SamplesStraightLinesBetweenKeysAndHoldsBeyondTheEnds) {
    Engine::TransformTrack track;
    // Two keys at time 2 make a jump, and the later one counts from that moment on. At 1.5 the
    // value is halfway from (0, 0, 0) to (4, 0, -2), and at 2.5 halfway from (9, 9, 9) to (0, 8,
    // 0), which is (4.5, 8.5, 4.5).
    track.keys = {{1, {0, 0, 0}}, {2, {4, 0, -2}}, {2, {9, 9, 9}}, {3, {0, 8, 0}}};
    struct Case {
        float time;
        glm::vec3 value;
    };
    for (const Case c : {Case{0, {0, 0, 0}}, Case{1.5f, {2, 0, -1}}, Case{2, {9, 9, 9}},
                         Case{2.5f, {4.5f, 8.5f, 4.5f}}, Case{7, {0, 8, 0}}}) {
        SCOPED_TRACE(c.time);
        const glm::vec3 v = track.Sample(c.time);
        EXPECT_NEAR(v.x, c.value.x, 1e-5f);
        EXPECT_NEAR(v.y, c.value.y, 1e-5f);
        EXPECT_NEAR(v.z, c.value.z, 1e-5f);
    }
    // A track without keys samples as zero.
    EXPECT_EQ(Engine::TransformTrack{}.Sample(1), glm::vec3(0.0f));
}

TEST_F(AnimatorTest, PlaysTheDefaultClipFromThePrefabAndLoopsIt) {
    ASSERT_NE(animator, nullptr);
    ASSERT_EQ(animator->clips.size(), 2u);
    // The clip is as long as its latest key: the rotation ends at 0.5 s, but the scale track runs
    // to 1 s.
    EXPECT_EQ(animator->clips[1].Length(), 1.0f);
    Seconds(0.5f);
    EXPECT_EQ(animator->CurrentClip()->name, "idle");
    // The shelf rises from 0 to 1 in the first second, so it is at 0.5 now and again at 2.5 s, one
    // two-second loop later. The tolerance of 0.02 is a little more than one frame's movement,
    // 1/60.
    EXPECT_NEAR(shelf->GetTransform()->localPosition.y, 0.5f, 0.02f);
    Seconds(2.0f);  // a loop later, at the same place of the clip
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_NEAR(shelf->GetTransform()->localPosition.y, 0.5f, 0.02f);
}

TEST_F(AnimatorTest, ATriggerSwitchesClipsAndAOneShotClipStopsAtItsLastKeys) {
    Seconds(0.5f);
    animator->SetTrigger("stop");
    EXPECT_EQ(animator->CurrentClip()->name, "close");
    // Posed at once: the door stands open, the idle clip no longer moves the shelf.
    EXPECT_NEAR(door->GetLocalEulerAngles().y, 90, 1e-3f);
    // Remembered right after the switch, to show at the end that nothing has moved the shelf
    // since.
    const float shelfY = shelf->GetTransform()->localPosition.y;
    Seconds(0.25f);
    // The door turns 90 degrees in 0.5 s, or 3 degrees a frame, so a tolerance of 1 does not
    // forgive a frame too many or too few.
    EXPECT_NEAR(door->GetLocalEulerAngles().y, 45, 1.0f);
    Seconds(2);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_NEAR(door->GetLocalEulerAngles().y, 0, 1e-3f);
    EXPECT_EQ(door->localScale, glm::vec3(2));
    EXPECT_EQ(shelf->GetTransform()->localPosition.y, shelfY);
}

TEST_F(AnimatorTest, StopKeepsThePoseAndUnknownNamesLogOneLine) {
    Seconds(0.5f);
    animator->Stop();
    const glm::vec3 held = shelf->GetTransform()->localPosition;
    Seconds(0.5f);
    EXPECT_EQ(shelf->GetTransform()->localPosition, held);

    Engine::LogCapture log;
    animator->SetTrigger("open");
    animator->Play("spin");
    EXPECT_EQ(log.Count("ANIMATOR: Shelf: no trigger \"open\""), 1);
    EXPECT_EQ(log.Count("ANIMATOR: Shelf: no clip \"spin\""), 1);
    // The current clip is still idle after Stop and after both failed calls.
    EXPECT_EQ(animator->CurrentClip()->name, "idle");
}

TEST_F(AnimatorTest, ASteadyFrameAllocatesNothing) {
    // Runs the first frames before the counter exists, so what they allocate while starting up is
    // not counted.
    Seconds(0.1f);
    TestSupport::AllocationCounter counter;
    Seconds(0.5f);
    EXPECT_EQ(counter.Count(), 0u);
}

}  // namespace
