/*
 * Renders the bag offscreen once per skin and judges the picture by counting pixels. Camera and
 * light are set up once and shared by the skins, while each pass builds its own bag, lets it run,
 * reads back a frame and clears up for the next.
 */
#include <gtest/gtest.h>

#include "engine/core/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/PngFile.h"
#include "tests/game/tools/BagFixture.h"
#include "tests/support/GlTestDisplay.h"

namespace Orvo::BagTests {
namespace {

// Seen from the side, every skin shows up in front of the background, its tinted part
// in the icing colour.
TEST_F(BagTest, EverySkinDrawsInItsIcingColour) {
    REQUIRE_GL_DISPLAY(display, {192, 192});
    Engine::GameObject* eye = runtime.CreateObject("Camera");
    eye->GetTransform()->localPosition = {3.2f, 0.9f, -0.7f};
    eye->GetTransform()->LookAt({0, 0.35f, -0.75f});
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->fieldOfView = 40;
    Engine::GameObject* sun = runtime.CreateObject("Light");
    sun->GetTransform()->localRotation = Engine::LookRotation({-0.6f, -0.5f, 0.6f});
    sun->AddComponent<Engine::Light>();
    for (const char* skin : {"Default", "Pencil", "Cloth"}) {
        SCOPED_TRACE(skin);
        PastryBag* bag = NewBag(skin);
        bag->Begin(holder->GetTransform(), {0, 0}, {0.95f, 0.3f, 0.45f, 1}, 0);
        // 0.7 * 60 gives 42 frames.
        Seconds(0.7f);
        const Engine::Texture frame = TestSupport::RenderAndRead(*display, runtime);
        int tinted = 0, covered = 0;
        const glm::vec4 background = camera->backgroundColor.ToVec4();
        // Sampling every second pixel both ways reads about a quarter of the frame, and the limits
        // below count those samples.
        for (int y = 0; y < frame.height; y += 2) {
            for (int x = 0; x < frame.width; x += 2) {
                const glm::vec4 c = TestSupport::PixelAt(frame, x, y);
                covered += glm::length(glm::vec3(c - background)) > 0.05f;
                // The icing's red leads green by 0.65 and blue by 0.5, so the smaller margins
                // leave room for shading.
                tinted += c.x > c.y + 0.25f && c.x > c.z + 0.15f;
            }
        }
        EXPECT_GT(covered, 200) << "the bag fills part of the view";
        EXPECT_GT(tinted, 80) << "its body takes the icing colour";
        Engine::Destroy(holder);
        Step();
        // Cleared after the last frame, so nothing it sets reaches the next skin.
        ClearFlags();
    }
}

}  // namespace
}  // namespace Orvo::BagTests
