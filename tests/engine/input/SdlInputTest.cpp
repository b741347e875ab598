/*
 * Builds SDL events by hand, passes them to SdlInput::HandleEvent and reads the outcome from Input
 * after BeginFrame. Mouse events come in window units and finger events as fractions of the
 * window, both measured from the top left, while touches come out in picture pixels measured from
 * the bottom left. The window metrics passed with each event supply the scale and the bars beside
 * the picture. Beyond positions, the tests cover which events count as touches, how ids are given
 * out and how keys are mapped.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/input/sdl/SdlInput.h"

namespace Engine {
namespace {

// A window of 400 x 300 units drawn at twice the pixel density.
const SdlInput::WindowMetrics WINDOW{{400, 300}, {800, 600}};
// A landscape window of 600 x 350 units at twice the density, showing a 9:16 picture: 394 x 700
// pixels between bars of 403 pixels.
const SdlInput::WindowMetrics LANDSCAPE{{600, 350}, {1200, 700}, 9.0f / 16.0f};

class SdlInputTest : public ::testing::Test {
protected:
    // Motion and button events are different members of the SDL_Event union, so the type decides
    // which one gets filled in.
    void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) const {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
            // Motion carries a mask of held buttons instead of a single button, so passing 0 as
            // the button makes a hover.
            e.motion.state = button == SDL_BUTTON_LEFT ? SDL_BUTTON_LMASK : 0;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = button;
            e.button.which = which;
        }
        SdlInput::HandleEvent(e, window);
    }
    // x and y run from 0 to 1 across the window. The default device only has to differ from
    // SDL_MOUSE_TOUCHID, which marks touches that SDL made from the mouse.
    void Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 7) const {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SdlInput::HandleEvent(e, window);
    }
    void Key(Uint32 type, SDL_Scancode code, bool repeat = false) const {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        e.key.repeat = repeat ? 1 : 0;
        SdlInput::HandleEvent(e, window);
    }

    // A copy for each test, so a test can switch to another window without affecting the next one.
    SdlInput::WindowMetrics window = WINDOW;
};

TEST_F(SdlInputTest, LeftMouseButtonIsTheFirstTouchInBottomLeftPixels) {
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 50);
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // Twice the density turns (100, 50) into (200, 100), and y is flipped within the 600 pixel
    // height: 600 - 100 = 500.
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(200, 500));

    Mouse(SDL_MOUSEMOTION, 110, 60);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(220, 480));

    Mouse(SDL_MOUSEBUTTONUP, 110, 60);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(SdlInputTest, IgnoresOtherButtonsHoverAndMouseEventsMadeFromTouches) {
    Mouse(SDL_MOUSEMOTION, 10, 10, 0);
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT);
    // SDL can send one press both as a mouse and as a touch event. The marked copies, in either
    // direction, must be dropped or a single press would become two touches.
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID);
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlInputTest, FingersMapToSmallIdsInPressOrderAndReuseFreedOnes) {
    Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f);
    Finger(SDL_FINGERDOWN, 42, 0.5f, 1.0f);
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // 0.25 of 800 is 200, and 600 - 0.25 * 600 = 450. The second finger, at y = 1.0, is on the
    // bottom edge and so gets y = 0.
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(200, 450));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).position, glm::vec2(400, 0));

    Finger(SDL_FINGERUP, 9001, 0.25f, 0.25f);
    Finger(SDL_FINGERMOTION, 42, 0.5f, 0.5f);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).position, glm::vec2(400, 300));

    Finger(SDL_FINGERDOWN, 77, 0.0f, 0.0f);
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
}

TEST_F(SdlInputTest, LosingFocusCancelsEveryTouch) {
    // The mouse and the finger hold one touch each, so the cancel has to reach both sources.
    Mouse(SDL_MOUSEBUTTONDOWN, 1, 1);
    Finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f);
    Input::BeginFrame();
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SdlInput::HandleEvent(e, WINDOW);
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
    Mouse(SDL_MOUSEBUTTONUP, 1, 1);  // the late release of a canceled press changes nothing
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlInputTest, APillarboxedPictureTakesTouchesInItsOwnPixels) {
    window = LANDSCAPE;
    Mouse(SDL_MOUSEBUTTONDOWN, 300, 175);  // the middle of the window is the picture's middle
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    // The window point is pixel (600, 350). Taking off the left bar gives 600 - 403 = 197, and the
    // flip gives 700 - 350 = 350.
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(197, 350));

    Mouse(SDL_MOUSEMOTION, 590, 0);  // slid onto the right bar: held at the picture's corner
    Input::BeginFrame();
    // x is pixel 1180, past the picture's right edge at 403 + 394 = 797, so it is clamped to 394.
    // The window's top edge becomes y = 700.
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(394, 700));
    Mouse(SDL_MOUSEBUTTONUP, 590, 0);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

    // Presses on either bar start no touch, and their moves and releases go nowhere.
    Mouse(SDL_MOUSEBUTTONDOWN, 20, 175);
    // The mouse press is at pixel 40, left of 403, and this finger is at 0.95 * 1200 = 1140, right
    // of 797.
    Finger(SDL_FINGERDOWN, 3, 0.95f, 0.5f);
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    // These points lie inside the picture, yet no touch appears: where the press began decides.
    Mouse(SDL_MOUSEMOTION, 300, 175);
    Finger(SDL_FINGERMOTION, 3, 0.5f, 0.5f);
    Mouse(SDL_MOUSEBUTTONUP, 300, 175);
    Finger(SDL_FINGERUP, 3, 0.5f, 0.5f);
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);

    Finger(SDL_FINGERDOWN, 4, 0.5f, 0.25f);  // a finger in the picture, from the top-left
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    // x is 0.5 * 1200 - 403 = 197, and y is 700 - 0.25 * 700 = 525.
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(197, 525));
}

TEST_F(SdlInputTest, KeysMapToGameKeysAndRepeatsAreNotNewPresses) {
    // Engine::Key is spelled out because the fixture's Key() helper hides the plain name here.
    // Key::Back still works, as a name before :: is looked up among types and namespaces only.
    const std::pair<SDL_Scancode, Engine::Key> table[] = {
        {SDL_SCANCODE_ESCAPE, Key::Back},
        {SDL_SCANCODE_AC_BACK, Key::Back},
        {SDL_SCANCODE_F9, Key::F9},
        {SDL_SCANCODE_SPACE, Key::Space},
    };
    for (auto [code, key] : table) {
        SCOPED_TRACE(SDL_GetScancodeName(code));
        // Clears what the row before left behind, which matters because the first two rows share
        // Key::Back.
        Input::Reset();
        Key(SDL_KEYDOWN, code);
        Input::BeginFrame();
        EXPECT_TRUE(Input::GetKeyDown(key));
        Key(SDL_KEYDOWN, code, true);
        Input::BeginFrame();
        EXPECT_FALSE(Input::GetKeyDown(key));
        EXPECT_TRUE(Input::GetKey(key));
        Key(SDL_KEYUP, code);
        Input::BeginFrame();
        EXPECT_FALSE(Input::GetKey(key));
    }
}

}  // namespace
}  // namespace Engine
