#pragma once

#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>

#include "engine/render/Display.h"
#include "engine/render/Texture.h"

namespace TestSupport {

/// The process's off-screen GL display at `size`, reopened when another API is asked for
/// (Auto: the one FROSTING_GL names, so a whole run can be made on OpenGL ES);
/// nullptr when no GL context can be made here (see GlUnavailableReason). Tries SDL's
/// offscreen driver, a hidden window on $DISPLAY, and finally a private Xvfb server.
Engine::Display* GlTestDisplay(glm::ivec2 size = {256, 256},
                               Engine::GraphicsApi api = Engine::GraphicsApi::Auto);
/// Why GlTestDisplay returned nullptr.
const std::string& GlUnavailableReason();

/// Renders `runtime` once and reads the frame back.
Engine::Texture RenderAndRead(Engine::Display& display, const Engine::SceneRuntime& runtime,
                              const Engine::UIDrawList* ui = nullptr);
/// The pixel at (x, y) from the bottom-left, channels 0..1.
glm::vec4 PixelAt(const Engine::Texture& image, int x, int y);
/// Luminance of a pixel, 0..1.
float Brightness(const Engine::Texture& image, int x, int y);

}  // namespace TestSupport

/// Skips the test with the reason when this machine offers no GL; else binds `name`.
#define REQUIRE_GL_DISPLAY(name, ...)                                            \
    Engine::Display* name = TestSupport::GlTestDisplay(__VA_ARGS__);             \
    if (!name) {                                                                 \
        GTEST_SKIP() << "no GL context: " << TestSupport::GlUnavailableReason(); \
    }
