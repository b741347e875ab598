/*
 * Feeds finger and key events to the static Input class and checks what it shows after each
 * BeginFrame. Events between two frames are gathered, and a touch shows one phase per frame, so a
 * quick press and release is spread over several frames rather than lost. Keys differ: their down
 * flag and held state are both settled in a single frame.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace Engine {
namespace {

class InputTest : public ::testing::Test {
protected:
    // The phase of the first touch after one frame begins; nullopt when there is no touch.
    static std::optional<TouchPhase> Frame() {
        Input::BeginFrame();
        if (Input::touchCount() == 0) {
            return std::nullopt;
        }
        return Input::GetTouch(0).phase;
    }
};

TEST_F(InputTest, HeldFingerGoesThroughBeganStationaryMovedEnded) {
    Input::PressFinger(0, {10, 20});
    EXPECT_EQ(Frame(), TouchPhase::Began);
    EXPECT_EQ(Frame(), TouchPhase::Stationary);
    Input::MoveFinger(0, {15, 18});
    // Two moves before one frame merge into one. The delta runs from the last frame's position to
    // the newest one: (30 - 10, 25 - 20) = (20, 5).
    Input::MoveFinger(0, {30, 25});
    EXPECT_EQ(Frame(), TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(30, 25));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(20, 5));
    EXPECT_EQ(Frame(), TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(0, 0));
    Input::ReleaseFinger(0);
    EXPECT_EQ(Frame(), TouchPhase::Ended);
    EXPECT_EQ(Frame(), std::nullopt);
}

TEST_F(InputTest, CanceledTouchReadsCanceledThenLeaves) {
    Input::PressFinger(3, {1, 1});
    Frame();
    // The second argument marks the release as a cancel, which takes the place of Ended and also
    // lasts one frame.
    Input::ReleaseFinger(3, true);
    EXPECT_EQ(Frame(), TouchPhase::Canceled);
    EXPECT_EQ(Frame(), std::nullopt);
}

TEST_F(InputTest, TapWithinOneFrameShowsBeganThenEnded) {
    Input::PressFinger(0, {5, 5});
    // The move folds into the Began frame, so the touch first appears at (7, 5), while the release
    // waits for the next frame.
    Input::MoveFinger(0, {7, 5});
    Input::ReleaseFinger(0);
    EXPECT_EQ(Frame(), TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(7, 5));
    EXPECT_EQ(Frame(), TouchPhase::Ended);
    EXPECT_EQ(Frame(), std::nullopt);
}

TEST_F(InputTest, LiftAndPressOfOneFingerInOneFrameEndsThenBeginsAgain) {
    Input::PressFinger(0, {5, 5});
    Frame();
    Input::ReleaseFinger(0);
    // The finger id is still busy with its first touch, so the new press waits until Ended has
    // been shown. The three events play out as Ended, Began, Ended.
    Input::PressFinger(0, {50, 60});
    Input::ReleaseFinger(0);
    EXPECT_EQ(Frame(), TouchPhase::Ended);
    EXPECT_EQ(Frame(), TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(50, 60));
    EXPECT_EQ(Frame(), TouchPhase::Ended);
    EXPECT_EQ(Frame(), std::nullopt);
}

TEST_F(InputTest, FirstTouchStaysFirstWhileASecondFingerComesAndGoes) {
    Input::PressFinger(0, {1, 1});
    Frame();
    Input::PressFinger(1, {2, 2});
    // Finger 1 taps within a frame and so stays for two frames, always behind finger 0 in the
    // list.
    Input::ReleaseFinger(1);
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    Frame();
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, KeyDownLastsOneFrameAndHeldUntilReleased) {
    Input::PressKey(Key::Back);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Back));
    EXPECT_TRUE(Input::GetKey(Key::Back));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(Key::Back));
    EXPECT_TRUE(Input::GetKey(Key::Back));
    Input::ReleaseKey(Key::Back);
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKey(Key::Back));

    Input::PressKey(Key::F9);
    // With both events in one frame the down flag still shows, but the key no longer counts as
    // held. Code that polls only GetKey would miss this press.
    Input::ReleaseKey(Key::F9);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(Key::F9));
    EXPECT_FALSE(Input::GetKey(Key::F9));
}

}  // namespace
}  // namespace Engine
