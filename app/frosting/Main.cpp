// frosting: the game. Parses the command line, starts the runtime and runs the frame loop.
#include <CLI/CLI.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/runtime/Runtime.h"
#include "game/GameTypes.h"

namespace {

struct CommandLine {
    bool headless = false;
    int frames = -1;
    Engine::RuntimeOptions runtime;
};

int RunHeadless(Engine::Runtime& runtime, int frames) {
    for (int i = 0; frames < 0 || i < frames; ++i) {
        runtime.Frame(Engine::Time::HEADLESS_FRAME);
        if (runtime.Scenes().IsQuitting()) {
            break;
        }
    }
    runtime.Shutdown();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine cmd;
    CLI::App app{"Frosting"};
    app.add_flag("--headless", cmd.headless, "Run without a window, at a fixed 1/60 s per frame");
    app.add_option("--frames", cmd.frames, "Stop after this many frames")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--data-dir", cmd.runtime.dataDir,
                   "Folder for the save file, settings and logs");
    app.add_option("--assets", cmd.runtime.assetsDir, "Folder of the shipped resources")
        ->check(CLI::ExistingDirectory);
    app.add_option("--seed", cmd.runtime.seed, "Seed of the game's random numbers");
    app.add_option("--set", cmd.runtime.settings, "Override a setting: KEY=VALUE (repeatable)");
    CLI11_PARSE(app, argc, argv);

    Engine::RegisterEngineTypes();
    Orvo::RegisterGameTypes();
    Engine::Random::InitState(cmd.runtime.seed);
    cmd.runtime.headless = cmd.headless;
    Engine::Runtime runtime(cmd.runtime);
    runtime.Scenes().LoadSceneAsync("GameManager", Engine::LoadSceneMode::Single);
    if (!cmd.headless) {
        Engine::Log::Warning("APP: windowed mode is not available yet; running headless");
    }
    return RunHeadless(runtime, cmd.frames);
}
