// The renderer's cached layer of still surfaces changes nothing a player sees: the bot plays
// levels with moving obstacles, the bag's shadow sweeping over the cake, the result and the
// walk to the next level, and every drawn frame is compared with the same frame drawn with
// every surface redrawn.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/devtools/AutoPlayer.h"
#include "tests/support/GlTestDisplay.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WholeGameFixture.h"

namespace ScreenTests {
namespace {

class StillSurfacesTest : public TestSupport::WholeGameFixture {
protected:
    TestSupport::TempFolder data;
};

int DifferentPixels(const Engine::Texture& a, const Engine::Texture& b) {
    int different = 0;
    for (size_t i = 0; i + 3 < a.pixels.size(); i += 4) {
        different += a.pixels[i] != b.pixels[i] || a.pixels[i + 1] != b.pixels[i + 1] ||
                     a.pixels[i + 2] != b.pixels[i + 2];
    }
    return different;
}

TEST_F(StillSurfacesTest, FramesFromTheCachedLayerAreThoseOfAFullRedraw) {
    constexpr glm::ivec2 SIZE{270, 480};
    constexpr int DRAW_EVERY = 3;
    // Where two surfaces meet at exactly one depth, the one drawn last shows; over the layer a
    // moving surface is drawn after a still one it came before. A stale part of the picture
    // is a patch, far more than this.
    constexpr int TIED_PIXELS = 4;
    REQUIRE_GL_DISPLAY(display, SIZE);
    Engine::Renderer& renderer = display->GetRenderer();

    OpenGameAt(3, data.Path().string(), SIZE);  // the first level with an obstacle that moves
    Engine::GameObject* object = runtime->Scenes().CreateObject("AutoPlayer");
    runtime->Scenes().DontDestroyOnLoad(object);
    auto* bot = object->AddComponent<Orvo::AutoPlayer>();
    bot->levels = 2;

    int drawn = 0, fromLayer = 0, differing = 0, tiedPixels = 0;
    for (int frame = 0; frame < 8000 && !bot->Done(); ++frame) {
        Step();
        if (frame % DRAW_EVERY != 0) {
            continue;
        }
        const Engine::Texture cached = TestSupport::RenderAndRead(*display, runtime->Scenes());
        fromLayer += renderer.GetStats().cachedDraws > 0;
        renderer.SetKeepsStillSurfaces(false);
        const Engine::Texture full = TestSupport::RenderAndRead(*display, runtime->Scenes());
        renderer.SetKeepsStillSurfaces(true);
        ++drawn;
        const int different = DifferentPixels(cached, full);
        tiedPixels += different;
        if (different > TIED_PIXELS && ++differing <= 5) {
            ADD_FAILURE() << "frame " << frame << ": " << different << " pixels differ";
        }
    }
    EXPECT_TRUE(bot->Done());
    EXPECT_EQ(differing, 0) << "of " << drawn << " frames";
    EXPECT_LE(tiedPixels, drawn) << "pixels differ in " << drawn << " frames";
    // Most frames of play hold still surfaces; a test that never used the layer proves nothing.
    EXPECT_GT(fromLayer, drawn / 2) << "of " << drawn << " frames";
}

}  // namespace
}  // namespace ScreenTests
