#include <CLI/CLI.hpp>

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Time.h"
#include "engine/render/Display.h"
#include "engine/render/RenderRegistration.h"

namespace {

// A window where one can be opened; GL without a window for a headless screenshot; else the
// null renderer.
std::unique_ptr<Engine::Display> OpenDisplay(bool headless, bool wantsPixels, glm::ivec2 size) {
    Engine::DisplayOptions options;
    options.size = size;
    options.mode = !headless     ? Engine::DisplayMode::Window
                   : wantsPixels ? Engine::DisplayMode::Offscreen
                                 : Engine::DisplayMode::Headless;
    for (;;) {
        if (auto display = Engine::Display::Create(options)) {
            return display;
        }
        options.mode = options.mode == Engine::DisplayMode::Window ? Engine::DisplayMode::Offscreen
                                                                   : Engine::DisplayMode::Headless;
        Engine::Log::Warning(
            "DISPLAY: falling back to {}",
            options.mode == Engine::DisplayMode::Offscreen ? "off-screen GL" : "headless");
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Frosting"};
    bool headless = false;
    int frames = -1;
    std::string window = "540x960";
    std::string screenshot;
    app.add_flag("--headless", headless, "Run without a window at a fixed 1/60 s per frame");
    app.add_option("--frames", frames, "Stop after N frames (headless default: 60)");
    app.add_option("--window", window, "Window size in points, WxH");
    app.add_option("--screenshot", screenshot, "Write the last frame to this PNG file");
    CLI11_PARSE(app, argc, argv);

    Engine::RegisterEngineTypes();
    Engine::RegisterCoreLoaders();
    Engine::RegisterRenderTypes();
    auto size = Engine::Display::ParseSize(window);
    if (!size) {
        Engine::Log::Error("APP: --window {}: expected WxH, using 540x960", window);
        size = glm::ivec2(540, 960);
    }
    auto display = OpenDisplay(headless, !screenshot.empty(), *size);
    if (headless && frames < 0) {
        frames = 60;
    }

    Engine::SceneRuntime runtime;
    runtime.SetActiveScene(runtime.CreateScene("Main"));
    auto last = std::chrono::steady_clock::now();
    for (int frame = 0; frames < 0 || frame < frames; ++frame) {
        if (!display->PumpEvents()) {
            break;
        }
        const auto now = std::chrono::steady_clock::now();
        Engine::Time::Advance(headless ? Engine::Time::HEADLESS_FRAME
                                       : std::chrono::duration<double>(now - last).count());
        last = now;
        runtime.Tick();
        display->Render(runtime, nullptr);
        display->Present();
    }
    if (!screenshot.empty() && !display->SaveScreenshot(screenshot)) {
        return 1;
    }
    runtime.Quit();
    return 0;
}
