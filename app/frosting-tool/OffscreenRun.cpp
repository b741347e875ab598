/*
 * Sets up what a headless command needs, hands control to the caller's function and takes
 * everything down in a fixed order. The display is made first and outlives the runtime; Boot
 * receives it before the caller's function runs. Cached resources and the data folder go only
 * after the runtime has ended.
 */
#include "app/frosting-tool/OffscreenRun.h"

#include <fmt/format.h>

#include <filesystem>

#include <unistd.h>

#include "engine/core/Resources.h"
#include "engine/core/SceneRuntime.h"
#include "engine/render/Display.h"
#include "engine/runtime/Runtime.h"
#include "game/flow/Boot.h"

int RunOffscreen(const std::string& name, const std::string& assets, glm::ivec2 size,
                 const std::function<int(Engine::Runtime&, Engine::Display&)>& body) {
    namespace fs = std::filesystem;
    // The process id keeps two runs of the same command out of each other's data.
    const fs::path data = fs::temp_directory_path() / fmt::format("frosting-{}-{}", name, getpid());
    Engine::RuntimeOptions options;
    options.dataDir = data.string();
    options.assetsDir = assets;
    auto display = Engine::Display::Create({Engine::DisplayMode::Offscreen, size});
    if (!display) {
        return 1;  // Display has logged why
    }
    int status = 1;
    {
        // The inner block ends the runtime before the clean-up below.
        Engine::Runtime runtime(options);
        runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("Main"));
        Orvo::Boot({.display = display.get()});
        status = body(runtime, *display);
    }
    // Cached templates are objects too; they go while the object registry still exists.
    Engine::Resources::UnloadAll();
    std::error_code ec;
    fs::remove_all(data, ec);
    return status;
}
