#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneRuntime.h"
#include "engine/platform/SettingsStore.h"
#include "engine/runtime/EngineSystems.h"
#include "engine/ui/UISystem.h"

union SDL_Event;

namespace Engine {

/// How a run starts: the command line of the game, or a test's setup.
struct RuntimeOptions {
    bool headless = true;
    std::string dataDir;    // empty: FROSTING_DATA_DIR, else the platform's folder
    std::string assetsDir;  // empty: FROSTING_ASSETS, else the folder beside the program
    uint64_t seed = 1;
    std::vector<std::string> settings;  // KEY=VALUE pairs that override the environment
};

/// One run of the engine: the world and every per-frame engine system, in the documented
/// frame order. Headless runs advance 1/60 s per frame on a virtual clock.
class Runtime {
public:
    explicit Runtime(const RuntimeOptions& options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    SceneRuntime& Scenes() { return scenes; }
    UISystem& UI() { return ui; }
    const RuntimeOptions& Options() const { return options; }

    /// Runs one frame that lasted `realSeconds` (the fixed headless step when headless); while
    /// paused, nothing runs.
    void Frame(double realSeconds);
    /// The application went to the background (true) or came back. Going: the world is told
    /// (ads stop), sounds are held, what must be kept is written, and game time, routines,
    /// tweens, physics and videos stand still. Coming back: all of it goes on, and the first
    /// frame counts one frame's time, not the time spent away.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused; }
    /// Lets go of every cached resource nothing uses (the system is short of memory).
    void ReleaseMemory();
    /// Tells the world the application quits and writes what must be kept.
    void Shutdown();

private:
    /// The window's lifecycle events: background and foreground (a desktop window minimised
    /// and restored too), low memory, and the system ending the application.
    void OnSdlEvent(const SDL_Event& event);

    RuntimeOptions options;
    std::unique_ptr<SettingsStore> settings;
    EngineSystems systems;
    SceneRuntime scenes;
    UISystem ui{scenes};
    int eventHandler = 0;
    bool paused = false;
    bool resumed = false;
    bool shutDown = false;
};

}  // namespace Engine
