#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/frame/FPS.h"
#include "tests/game/frame/FrameFixture.h"

namespace Orvo::FrameTests {
namespace {

class RecordingLabel : public TextLabel {
public:
    std::vector<std::string> texts;
    void SetText(std::string_view text) override { texts.emplace_back(text); }
};

class FPSTest : public FrameTest {
protected:
    void Frame(double seconds) {
        Engine::Time::Advance(seconds);
        runtime.Tick();
    }
};

TEST_F(FPSTest, ShowsTheRateOnceASecondIgnoringLongFrames) {
    RecordingLabel label;
    FPS* fps = runtime.CreateObject("FPS")->AddComponent<FPS>();
    fps->fpsText = &label;

    for (int i = 0; i < 49; ++i) {
        Frame(1.0 / 50);
    }
    EXPECT_TRUE(label.texts.empty()) << "under a second so far";
    // The sum of fiftieths may fall just short of 1, so allow a second frame.
    for (int i = 0; i < 2 && label.texts.empty(); ++i) {
        Frame(1.0 / 50);
    }
    ASSERT_EQ(label.texts.size(), 1u);
    EXPECT_NEAR(std::stof(label.texts[0]), 50.0f, 0.1f);

    // A stall is neither counted nor timed: the next second still reads 25.
    label.texts.clear();
    Frame(0.5);
    for (int i = 0; i < 26 && label.texts.empty(); ++i) {
        Frame(1.0 / 25);
    }
    ASSERT_EQ(label.texts.size(), 1u);
    EXPECT_NEAR(std::stof(label.texts[0]), 25.0f, 0.1f);
}

TEST_F(FPSTest, CountsWithoutALabel) {
    FPS* fps = runtime.CreateObject("FPS")->AddComponent<FPS>();
    Step(70);
    RecordingLabel label;
    fps->fpsText = &label;
    Step(60);
    ASSERT_EQ(label.texts.size(), 1u);
    EXPECT_NEAR(std::stof(label.texts[0]), 60.0f, 0.1f);
}

}  // namespace
}  // namespace Orvo::FrameTests
