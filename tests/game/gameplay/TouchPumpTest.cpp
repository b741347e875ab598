// Fingers alone, as a phone sends them: SDL finger events pushed on the queue and handed on by
// the window's own event pump, a frame after each pump as the frame loop runs them.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/input/sdl/SdlInput.h"
#include "game/decoration/CakeSurface.h"
#include "game/decoration/Level.h"
#include "game/decoration/Path.h"
#include "tests/support/GameplayFixture.h"
#include "tests/support/GlTestDisplay.h"

namespace GameplayTests {
namespace {

constexpr SDL_TouchID SCREEN = 7;
constexpr SDL_FingerID FIRST = 11, SECOND = 12;

class TouchPumpTest : public GameplayTest {
protected:
    /// Starts the two-face level in play, its touches read from the window's events.
    void Play() {
        Engine::SdlInput::Install();
        WriteLevel("Fixture", TwoFaceLevel());
        WriteLevelList({"Fixture"});
        StartRun(4);
        Game()->Play();
    }

    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
    static void Finger(Uint32 type, SDL_FingerID finger, float x = 0.5f, float y = 0.5f) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = SCREEN;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        event.tfinger.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
        Push(event);
    }
    static void App(Uint32 type) {
        SDL_Event event{};
        event.type = type;
        Push(event);
    }

    /// The frame loop's order: pump the window's events, then a frame.
    void Frames(Engine::Display& display, int count = 1) {
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(display.PumpEvents());
            Step();
        }
    }
    /// Frames until `done` holds, at most two seconds' worth; true when it held.
    template <class F>
    bool FramesUntil(Engine::Display& display, F done) {
        for (int i = 0; i < 120 && !done(); ++i) {
            Frames(display);
        }
        return done();
    }
    /// How far the bag has come along the path in play.
    static float Drawn() {
        const Orvo::CakeSurface* surface = Level()->CurrentSurface();
        const Orvo::Path* path = surface ? surface->CurrentPath() : nullptr;
        return path ? path->GetTraveledDistance() : 0.0f;
    }
};

TEST_F(TouchPumpTest, AFingerHeldDownWinsTheLevel) {
    REQUIRE_GL_DISPLAY(display);
    Play();
    Finger(SDL_FINGERDOWN, FIRST);
    for (int i = 0; i < 1200 && !InState(Game()->winState); ++i) {
        Finger(SDL_FINGERMOTION, FIRST, 0.5f + 0.001f * static_cast<float>(i % 20), 0.5f);
        Frames(*display);
    }
    ASSERT_TRUE(InState(Game()->winState));
    Finger(SDL_FINGERUP, FIRST);
    Frames(*display, 2);
    EXPECT_EQ(Engine::Input::touchCount(), 0);
    EXPECT_EQ(screens.results, std::vector<bool>{true});
}

TEST_F(TouchPumpTest, ASecondFingerNeitherStartsNorEndsTheStroke) {
    REQUIRE_GL_DISPLAY(display);
    Play();
    Finger(SDL_FINGERDOWN, FIRST);
    ASSERT_TRUE(FramesUntil(*display, [] { return Drawn() > 0.3f; }));
    const float before = Drawn();

    Finger(SDL_FINGERDOWN, SECOND, 0.2f, 0.8f);
    Frames(*display, 5);
    Finger(SDL_FINGERUP, SECOND, 0.2f, 0.8f);
    Frames(*display);
    const float afterSecond = Drawn();
    EXPECT_GT(afterSecond, before);
    Frames(*display, 10);
    EXPECT_GT(Drawn(), afterSecond);  // the first finger still draws
    ASSERT_EQ(Engine::Input::touchCount(), 1);
    EXPECT_EQ(Engine::Input::GetTouch(0).fingerId, 0);
}

TEST_F(TouchPumpTest, TheBackgroundCancelsTheStrokeAndOnlyANewTouchDrawsOn) {
    REQUIRE_GL_DISPLAY(display);
    Play();
    Finger(SDL_FINGERDOWN, FIRST);
    ASSERT_TRUE(FramesUntil(*display, [] { return Drawn() > 0.3f; }));

    App(SDL_APP_WILLENTERBACKGROUND);
    Frames(*display);
    EXPECT_TRUE(runtime->IsPaused());
    App(SDL_APP_DIDENTERFOREGROUND);
    Frames(*display, 2);
    EXPECT_FALSE(runtime->IsPaused());
    EXPECT_EQ(Engine::Input::touchCount(), 0);
    const float stopped = Drawn();
    // The finger that was down before the background moves on: it is no touch any more.
    Finger(SDL_FINGERMOTION, FIRST, 0.6f, 0.5f);
    Frames(*display, 20);
    EXPECT_EQ(Drawn(), stopped);
    EXPECT_EQ(Engine::Input::touchCount(), 0);

    Finger(SDL_FINGERUP, FIRST);
    Finger(SDL_FINGERDOWN, SECOND);
    EXPECT_TRUE(FramesUntil(*display, [&] { return Drawn() > stopped; }));
}

}  // namespace
}  // namespace GameplayTests
