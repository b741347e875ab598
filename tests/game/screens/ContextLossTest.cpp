// A GL context lost in the middle of the game, as a phone loses it in the background: every
// texture, mesh, program and render target is made again, and the next picture is the one an
// uninterrupted run draws.
#include <gtest/gtest.h>

#include <SDL.h>

#include <map>
#include <memory>
#include <string>

#include "engine/render/UIDrawList.h"
#include "engine/render/gl/GlContext.h"
#include "engine/runtime/Runtime.h"
#include "game/data/Profile.h"
#include "game/flow/GameManager.h"
#include "tests/support/GlTestDisplay.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WholeGameFixture.h"

namespace ScreenTests {
namespace {

constexpr int LEVEL = 9;         // a flat top and a round side: shadows, meshes, text
constexpr int TOUCH_AT = 300;    // the home screen is up over the level by then
constexpr int FRAMES = 540;      // the bag is along the second path by then
constexpr int DRAWN_EVERY = 10;  // what the renderer keeps between frames is kept here too
constexpr int FIRST_COMPARED = TOUCH_AT - 4 * DRAWN_EVERY;

class ContextLossTest : public TestSupport::WholeGameFixture {
protected:
    /// Plays LEVEL from the home screen, a tap and then the finger held, drawing every
    /// DRAWN_EVERY frames; the window's context is lost after the picture of frame `loseAt`
    /// (none when 0). Every picture drawn, by frame.
    std::map<int, Engine::Texture> Play(Engine::Display& display, int loseAt) {
        const TestSupport::TempFolder data;
        Engine::RuntimeOptions options;
        options.dataDir = data.Path().string();
        options.assetsDir = std::string(FROSTING_SOURCE_DIR) + "/assets";
        runtime = std::make_unique<Engine::Runtime>(options);
        Orvo::Profile::Instance()->SetLevel(LEVEL);
        Orvo::OpenFirstScene(runtime->Scenes());
        std::map<int, Engine::Texture> pictures;
        for (int frame = 1; frame <= FRAMES; ++frame) {
            Finger(frame);
            Step();
            if (frame % DRAWN_EVERY == 0 && frame >= FIRST_COMPARED) {
                Engine::UIDrawList list;
                runtime->UI().BuildDrawList(list, SHOT_WIDTH, SHOT_HEIGHT);
                pictures[frame] = TestSupport::RenderAndRead(display, runtime->Scenes(), &list);
            }
            if (frame == loseAt) {
                SDL_Event reset{};
                reset.type = SDL_RENDER_DEVICE_RESET;
                EXPECT_EQ(SDL_PushEvent(&reset), 1);
                EXPECT_TRUE(display.PumpEvents());
            }
        }
        StopGame();
        return pictures;
    }

    /// A tap starts the level; the finger then stays down.
    static void Finger(int frame) {
        const glm::vec2 middle{SHOT_WIDTH / 2, SHOT_HEIGHT / 2};
        if (frame == TOUCH_AT || frame == TOUCH_AT + 2) {
            Engine::Input::PressFinger(0, middle);
        } else if (frame == TOUCH_AT + 1) {
            Engine::Input::ReleaseFinger(0);
        }
    }
};

TEST_F(ContextLossTest, TheNextPicturesAfterALostContextAreTheUninterruptedOnes) {
    REQUIRE_GL_DISPLAY(display, {SHOT_WIDTH, SHOT_HEIGHT});
    const std::map<int, Engine::Texture> uninterrupted = Play(*display, 0);
    // Over the still home screen, where the light's pass is kept from frame to frame; and
    // with the bag on its way, where the still casters' cached layer is in use.
    for (const int loseAt : {TOUCH_AT - DRAWN_EVERY, 450}) {
        NewLaunch();
        const uint32_t generation = Engine::GlContext::Current();
        const std::map<int, Engine::Texture> rebuilt = Play(*display, loseAt);
        EXPECT_NE(Engine::GlContext::Current(), generation) << "no context was lost";
        for (const auto& [frame, picture] : rebuilt) {
            if (frame > loseAt) {
                const Engine::Texture& expected = uninterrupted.at(frame);
                ASSERT_EQ(picture.width, expected.width);
                EXPECT_TRUE(picture.pixels == expected.pixels)
                    << "lost after frame " << loseAt << ", frame " << frame << " differs";
            }
        }
    }
}

}  // namespace
}  // namespace ScreenTests
