#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneRuntime.h"
#include "engine/platform/SettingsStore.h"
#include "engine/runtime/EngineSystems.h"
#include "engine/ui/UISystem.h"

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

    /// Runs one frame that lasted `realSeconds` (the fixed headless step when headless).
    void Frame(double realSeconds);
    /// Tells the world the application quits and writes what must be kept.
    void Shutdown();

private:
    RuntimeOptions options;
    std::unique_ptr<SettingsStore> settings;
    EngineSystems systems;
    SceneRuntime scenes;
    UISystem ui{scenes};
    bool shutDown = false;
};

}  // namespace Engine
