#include <gtest/gtest.h>

#include "engine/platform/Pillarbox.h"

namespace Engine {
namespace {

constexpr float PORTRAIT = 9.0f / 16.0f;

TEST(Pillarbox, AWindowWiderThanTheAspectGetsACentredColumn) {
    const struct {
        glm::ivec2 window;
        float maxAspect;
        glm::ivec2 origin, size;
    } cases[] = {
        {{1200, 700}, PORTRAIT, {403, 0}, {394, 700}},    // landscape: 393.75 columns, rounded
        {{1000, 1000}, PORTRAIT, {218, 0}, {563, 1000}},  // square
        {{541, 960}, PORTRAIT, {0, 0}, {540, 960}},       // one column too wide
        {{540, 960}, PORTRAIT, {0, 0}, {540, 960}},       // exactly 9:16
        {{720, 1560}, PORTRAIT, {0, 0}, {720, 1560}},     // 9:19.5 phones keep the whole screen
        {{1200, 700}, 0, {0, 0}, {1200, 700}},            // no limit
        {{3, 1}, PORTRAIT, {1, 0}, {1, 1}},               // never narrower than a pixel
        {{0, 0}, PORTRAIT, {0, 0}, {1, 1}},               // a window not yet sized
    };
    for (const auto& c : cases) {
        const Pillarbox box = Pillarbox::Fit(c.window, c.maxAspect);
        EXPECT_EQ(box.origin, c.origin) << c.window.x << "x" << c.window.y;
        EXPECT_EQ(box.size, c.size) << c.window.x << "x" << c.window.y;
    }
}

TEST(Pillarbox, WindowPointsMapIntoThePictureAndBarsAreOutside) {
    const Pillarbox box = Pillarbox::Fit({1200, 700}, PORTRAIT);
    EXPECT_TRUE(box.Contains({600, 350}));
    EXPECT_EQ(box.ToPicture({600, 350}), glm::vec2(197, 350));
    EXPECT_TRUE(box.Contains({403, 0}));
    EXPECT_TRUE(box.Contains({797, 700}));
    EXPECT_FALSE(box.Contains({402, 350}));  // the left bar
    EXPECT_FALSE(box.Contains({798, 350}));  // the right bar
    EXPECT_FALSE(box.Contains({600, -1}));   // below the window
    EXPECT_EQ(box.ToPicture({10, 350}), glm::vec2(0, 350));
    EXPECT_EQ(box.ToPicture({1190, 800}), glm::vec2(394, 700));
}

}  // namespace
}  // namespace Engine
