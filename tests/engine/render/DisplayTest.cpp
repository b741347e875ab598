/*
 * Checks what a display does apart from its pixels: reading a size from text, placing the picture
 * in a wide window, choosing a render scale and running cameras headless. A headless display still
 * orders its cameras and calls their listeners, but has no image to save. Creating one also writes
 * its size into the static Screen, which outlives the display, so the tests that create one end by
 * setting a fixed size.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "tests/support/RenderScene.h"

using namespace Engine;

TEST(Display, ParsesWindowSizes) {
    struct Case {
        const char* text;
        std::optional<glm::ivec2> size;
    };
    // Either case of the x separates the sides; a missing, zero, negative or huge side, or text
    // after the size, refuses the whole string.
    const Case cases[] = {
        {"540x960", glm::ivec2(540, 960)},
        {"720X1280", glm::ivec2(720, 1280)},
        {"1x1", glm::ivec2(1, 1)},
        {"540", std::nullopt},
        {"x960", std::nullopt},
        {"540x", std::nullopt},
        {"-5x10", std::nullopt},
        {"0x10", std::nullopt},
        {"99999x10", std::nullopt},
        {"540x960px", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Display::ParseSize(c.text), c.size) << '"' << c.text << '"';
    }
}

TEST(Display, HeadlessRunsCamerasInOrderWithoutPixels) {
    TestSupport::RenderScene scene;
    DisplayOptions options;
    options.mode = DisplayMode::Headless;
    options.size = {360, 640};
    auto display = Display::Create(options);
    ASSERT_TRUE(display);
    EXPECT_EQ(Screen::width(), 360);
    EXPECT_EQ(Screen::height(), 640);

    std::vector<std::string> order;
    // The listener copies `name`, which is gone by the time Render calls it, but refers to
    // `order`, which must outlive the rendering.
    auto add = [&](const char* name, float depth, bool target) {
        Camera* c = scene.AddCamera({0, 0, 0}, {0, 0, 1});
        c->depth = depth;
        if (target) {
            c->targetTexture = std::make_shared<RenderTexture>(8, 8, 0, TextureFormat::RGBA8);
        }
        c->AddPostRenderListener([&order, name](Camera&) { order.push_back(name); });
    };
    add("ui", 5, false);
    add("main", 0, false);
    add("light", 10, true);  // cameras that fill a texture come first, whatever their depth
    display->Render(scene.runtime, nullptr);
    EXPECT_EQ(order, (std::vector<std::string>{"light", "main", "ui"}));

    // Capturing starts after the frame, so the line counted comes from the refused screenshot.
    LogCapture log;
    EXPECT_FALSE(display->SaveScreenshot("/tmp/never-written.png"));
    EXPECT_GE(log.Lines().size(), 1u);
    Screen::SetSize(540, 960);
}

TEST(Display, AWindowWiderThanThePictureMeasuresTheCentredPicture) {
    DisplayOptions options;
    options.mode = DisplayMode::Headless;
    options.size = {1200, 700};
    options.maxAspect = 9.0f / 16.0f;
    auto display = Display::Create(options);
    ASSERT_TRUE(display);
    // 700 × 9/16 = 393.75 rounds to 394 pixels, and (1200 − 394) / 2 = 403 stay free on either
    // side.
    EXPECT_EQ(display->GetPicture().origin, glm::ivec2(403, 0));
    EXPECT_EQ(display->GetPixelSize(), glm::ivec2(394, 700));
    EXPECT_EQ(Screen::width(), 394);  // cameras and the interface lay out in the picture
    EXPECT_EQ(Screen::height(), 700);
    Screen::SetSize(540, 960);
}

TEST(Display, DrawsTheSceneOfLargePicturesInAFixedNumberOfPixels) {
    struct Case {
        glm::ivec2 size;
        float scale;
    };
    // The scales fit a budget of 720 × 1280 = 921600 pixels: 1080 × 1920 holds 2.25 times as many,
    // so each side is divided by 1.5. Smaller pictures stay at 1 and are not enlarged.
    const Case cases[] = {
        {{540, 960}, 1},      {{720, 1280}, 1}, {{1080, 1920}, 2.0f / 3.0f},
        {{1440, 2560}, 0.5f}, {{1280, 720}, 1}, {{1, 1}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Display::AutoRenderScale(c.size), c.scale, 1e-5f)
            << c.size.x << "x" << c.size.y;
    }
}
