#include <gtest/gtest.h>

#include <string>

#include "engine/render/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "tests/support/GlTestDisplay.h"
#include "tests/support/RenderScene.h"

namespace {

constexpr int WIDTH = 270;
constexpr int HEIGHT = 480;

/// How many pixels of a horizontal band are clearly brighter than the dark background.
int LitPixelsInBand(const Engine::Texture& frame, int yMin, int yMax) {
    int lit = 0;
    for (int y = yMin; y < yMax; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            lit += TestSupport::Brightness(frame, x, y) > 0.5f ? 1 : 0;
        }
    }
    return lit;
}

TEST(GlText, LatinCyrillicAndArabicLabelsReachThePixels) {
    REQUIRE_GL_DISPLAY(display, {WIDTH, HEIGHT});
    TestSupport::RenderScene scene;
    scene.AddCamera({0, 0, -5}, {0, 0, 0});  // clears to the dark background
    Engine::UISystem ui(scene.runtime);
    ui.SetScreenSize(WIDTH, HEIGHT);

    Engine::GameObject* canvas = scene.runtime.CreateObject("Canvas");
    canvas->AddComponent<Engine::RectTransform>();
    canvas->AddComponent<Engine::Canvas>();
    // Three labels in three bands of the screen, top to bottom; the bottom quarter stays empty.
    const char* labels[] = {"Frosting", "Глазурь", "كعكة"};
    for (int i = 0; i < 3; ++i) {
        Engine::RectTransform* rt = Engine::RectTransform::CreateChild(canvas, labels[i]);
        rt->Place({0.5f, 1.0f}, {0, -240.0f - 400.0f * static_cast<float>(i)}, {1000, 300});
        auto* text = rt->GetGameObject()->AddComponent<Engine::Text>();
        text->fontSize = 160;
        text->alignment = Engine::TextAnchor::MiddleCenter;
        text->color = Engine::Color::White();
        text->SetText(labels[i]);
    }
    scene.Step();
    Engine::UIDrawList list;
    ui.BuildDrawList(list, WIDTH, HEIGHT);
    const Engine::Texture frame = TestSupport::RenderAndRead(*display, scene.runtime, &list);

    // Canvas units are 1080 wide: a band of 400 units is 100 pixels here.
    const int bandTops[] = {HEIGHT - 20, HEIGHT - 120, HEIGHT - 220};
    for (int i = 0; i < 3; ++i) {
        EXPECT_GT(LitPixelsInBand(frame, bandTops[i] - 70, bandTops[i]), 150) << labels[i];
    }
    EXPECT_EQ(LitPixelsInBand(frame, 0, 100), 0);
}

}  // namespace
