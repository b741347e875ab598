/*
 * Checks the helpers for touches, vibration, installed apps, packed colours and random curve
 * values. Touch cases queue finger events, step a frame so that the input takes them in, and then
 * compare the three touch queries as one state. Device cases read back what a recording device was
 * asked to do.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "game/frame/Utils.h"
#include "tests/game/frame/FrameFixture.h"

namespace Orvo::FrameTests {
namespace {

// Installs a recording device before each test body. Ownership goes to Engine::Device with the
// move, so the raw pointer is taken first and holds just as long as that device stays installed.
class UtilsTest : public FrameTest {
protected:
    UtilsTest() {
        auto recording = std::make_unique<RecordingDevice>();
        device = recording.get();
        Engine::Device::Set(std::move(recording));
    }

    RecordingDevice* device;
};

struct TouchState {
    bool tapped, hold, released;
};

TouchState Query() {
    return {Utils::NonUITapped(), Utils::NonUIHold(), Utils::TouchReleased()};
}

void ExpectState(const TouchState& actual, const TouchState& expected, const char* when) {
    EXPECT_EQ(actual.tapped, expected.tapped) << when << ": tapped";
    EXPECT_EQ(actual.hold, expected.hold) << when << ": hold";
    EXPECT_EQ(actual.released, expected.released) << when << ": released";
}

TEST_F(UtilsTest, FirstTouchQueriesFollowTheTouchPhases) {
    // The first pass lifts the finger and the second cancels the touch; both have to read as
    // released for one frame. The last step of a pass leaves no touch behind for the next.
    for (const bool cancel : {false, true}) {
        Engine::Input::PressFinger(0, {120, 340});
        Step();
        // A tap lasts for the frame in which the touch begins, and that frame counts as a hold
        // too.
        ExpectState(Query(), {true, true, false}, "began");
        EXPECT_EQ(Utils::TouchPosition(), glm::vec2(120, 340));
        Step();
        ExpectState(Query(), {false, true, false}, "held still");
        Engine::Input::MoveFinger(0, {130, 300});
        Step();
        ExpectState(Query(), {false, true, false}, "moved");
        EXPECT_EQ(Utils::TouchPosition(), glm::vec2(130, 300));
        Engine::Input::ReleaseFinger(0, cancel);
        Step();
        ExpectState(Query(), {false, false, true}, cancel ? "cancelled" : "ended");
        Step();
        ExpectState(Query(), {false, false, false}, "no touch");
    }
}

TEST_F(UtilsTest, TouchesOverTheInterfaceAreNotTapsOrHolds) {
    // Points with y above 1000 count as interface, so 1500 is over it and 500 is not.
    Engine::Input::SetPointerOverUIQuery([](glm::vec2 p) { return p.y > 1000; });
    Engine::Input::PressFinger(0, {50, 1500});
    Step();
    ExpectState(Query(), {false, false, false}, "began over a button");
    Engine::Input::MoveFinger(0, {50, 500});
    Step();
    // Hold goes by where the finger is now, not by where it went down. The tap stays false because
    // the touch began in an earlier frame.
    ExpectState(Query(), {false, true, false}, "slid off the button");
    Engine::Input::MoveFinger(0, {50, 1500});
    Engine::Input::ReleaseFinger(0);
    Step();
    // Release is reported even over the interface, unlike taps and holds.
    ExpectState(Query(), {false, false, true}, "released over a button");
}

TEST_F(UtilsTest, OnlyTheFirstTouchCounts) {
    Engine::Input::PressFinger(0, {10, 10});
    Step();
    Engine::Input::PressFinger(1, {500, 500});
    Step();
    ExpectState(Query(), {false, true, false}, "second finger down");
    EXPECT_EQ(Utils::TouchPosition(), glm::vec2(10, 10));
}

TEST_F(UtilsTest, VibrationStrengthsAndTheVibrationSwitch) {
    Utils* utils = Utils::Instance();
    bool vibrationOn = true;
    // The lambda refers to the local flag and is asked again at each vibration, so changing the
    // flag below is enough to switch vibration off.
    Utils::SetVibrationPreference([&vibrationOn] { return vibrationOn; });
    utils->VibrateFlash();
    utils->VibrateLight();
    utils->VibrateMedium();
    utils->VibrateHeavy();
    utils->Vibrate(30, 60);
    // Pairs hold the two recorded numbers in call order; the last shows that Vibrate(30, 60)
    // passes its arguments on unchanged.
    EXPECT_EQ(device->vibrations, (std::vector<std::pair<int, int>>{
                                      {10, 40}, {20, 40}, {40, 100}, {80, 255}, {30, 60}}));

    vibrationOn = false;
    device->vibrations.clear();
    utils->VibrateHeavy();
    utils->Vibrate(30, 60);
    utils->Vibrate();
    EXPECT_TRUE(device->vibrations.empty());
    EXPECT_EQ(device->defaultVibrations, 1) << "the default vibration ignores the switch";
}

TEST_F(UtilsTest, VibrationIsOnUntilAPreferenceIsInstalled) {
    Utils::Instance()->VibrateLight();
    EXPECT_EQ(device->vibrations.size(), 1u);
}

TEST_F(UtilsTest, InstalledAppsAreAskedOfTheDevice) {
    device->installed = {"com.orvo.other"};
    Utils* utils = Utils::Instance();
    EXPECT_TRUE(utils->IsAppInstalled("com.orvo.other"));
    EXPECT_FALSE(utils->IsAppInstalled("com.orvo.missing"));
    EXPECT_FALSE(utils->IsAppInstalled(""));
}

TEST(ColorFromUintTest, ReadsRedGreenBlueBytesAndIgnoresTheTopByte) {
    // The bytes are A1, FF, 80 and 00: A1 is dropped, FF gives red 1, 80 is 128 and gives green
    // 128/255, and 00 gives blue 0. Alpha is 1 whatever the top byte holds.
    const Engine::Color c = Utils::ColorFromUint(0xA1FF8000u);
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.g, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(c.b, 0.0f);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
    EXPECT_EQ(Utils::ColorFromUint(0x00000001u), Engine::Color(0, 0, 1.0f / 255.0f, 1));
}

TEST(RandomCurveValueTest, DrawsTimesAcrossTheWholeKeyRange) {
    Engine::Random::InitState(99);
    // Values rise from 10 at time 2 to 40 at time 5, so the value tells the time drawn.
    const auto curve = Engine::AnimationCurve::Linear(2, 10, 5, 40);
    // Both start beyond the far end of the value range, so the first draw replaces them.
    float low = 100, high = -100;
    for (int i = 0; i < 2000; ++i) {
        const float v = Utils::RandomCurveValue(curve);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_GE(low, 10.0f);
    EXPECT_LE(high, 40.0f);
    // The curve rises by 10 per unit of time, so values below 10.5 come from the first 0.05 of a
    // range 3 long. That is one sixtieth, or about 33 of 2000 even draws, and the same holds at
    // the top.
    EXPECT_LT(low, 10.5f);
    EXPECT_GT(high, 39.5f);

    // With one key the time range has no width, and the key's value comes back.
    const Engine::AnimationCurve single({{3, 7, 0, 0}});
    EXPECT_FLOAT_EQ(Utils::RandomCurveValue(single), 7.0f);

    Engine::LogCapture log;
    EXPECT_EQ(Utils::RandomCurveValue(Engine::AnimationCurve()), 0.0f);
    EXPECT_TRUE(log.Contains("UTILS: "));
}

}  // namespace
}  // namespace Orvo::FrameTests
