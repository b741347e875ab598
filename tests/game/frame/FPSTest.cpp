/*
 * Checks the frame rate that FPS writes into a text label. Frames of a chosen length are fed in
 * directly, and the label is read back as a number. The tests cover the one-second interval, a
 * long frame that must be left out, and a label that is absent or destroyed.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "game/frame/FPS.h"
#include "tests/game/frame/FrameFixture.h"

namespace Orvo::FrameTests {
namespace {

class FPSTest : public FrameTest {
protected:
    // Advances the clock by any length, where the base fixture's Step is fixed at 1/60 s.
    void Frame(double seconds) {
        Engine::Time::Advance(seconds);
        runtime.Tick();
    }
    Engine::Text* AddLabel() { return runtime.CreateObject("Label")->AddComponent<Engine::Text>(); }
};

TEST_F(FPSTest, ShowsTheRateOnceASecondIgnoringLongFrames) {
    Engine::Text* label = AddLabel();
    FPS* fps = runtime.CreateObject("FPS")->AddComponent<FPS>();
    fps->fpsText = label;

    // 49 frames of 0.02 s make 0.98 s, just short of an update.
    for (int i = 0; i < 49; ++i) {
        Frame(1.0 / 50);
    }
    EXPECT_EQ(label->GetText(), "") << "under a second so far";
    // The sum of fiftieths may fall just short of 1, so allow a second frame.
    for (int i = 0; i < 2 && label->GetText().empty(); ++i) {
        Frame(1.0 / 50);
    }
    ASSERT_FALSE(label->GetText().empty());
    EXPECT_NEAR(std::stof(label->GetText()), 50.0f, 0.1f);

    // A stall is neither counted nor timed: the next second still reads 25.
    label->SetText("");
    // If this half second were counted, the label would update after 13 more frames and read about
    // 14 (14 frames in 1.02 s).
    Frame(0.5);
    for (int i = 0; i < 26 && label->GetText().empty(); ++i) {
        Frame(1.0 / 25);
    }
    ASSERT_FALSE(label->GetText().empty());
    EXPECT_NEAR(std::stof(label->GetText()), 25.0f, 0.1f);
}

TEST_F(FPSTest, CountsWithoutALabelAndOutlivesOne) {
    FPS* fps = runtime.CreateObject("FPS")->AddComponent<FPS>();
    // More than a second passes, so an update falls due while there is no label.
    Step(70);
    Engine::Text* label = AddLabel();
    fps->fpsText = label;
    Step(60);
    ASSERT_FALSE(label->GetText().empty());
    EXPECT_NEAR(std::stof(label->GetText()), 60.0f, 0.1f);

    Engine::Destroy(label->GetGameObject());
    Step(120);
    // The reference reads as false once its object is destroyed, and two further seconds of
    // updates ran without it.
    EXPECT_FALSE(fps->fpsText);
}

}  // namespace
}  // namespace Orvo::FrameTests
