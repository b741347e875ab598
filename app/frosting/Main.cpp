// frosting: the game. Parses the command line, starts the runtime and runs the frame loop.
#include <fmt/format.h>
#include <CLI/CLI.hpp>


#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/runtime/Runtime.h"
#include "game/GameTypes.h"
#include "game/gameplay/AutoPlayer.h"
#include "game/gameplay/GameplaySceneBuilder.h"

namespace {

struct CommandLine {
    bool headless = false;
    int frames = -1;
    bool autoplay = false;
    int levels = 0;
    Engine::RuntimeOptions runtime;
};

/// The bot that plays the levels; it lives in the scene that survives scene loads.
Orvo::AutoPlayer* StartAutoPlayer(Engine::Runtime& runtime, int levels) {
    Engine::GameObject* object = runtime.Scenes().CreateObject("AutoPlayer");
    runtime.Scenes().DontDestroyOnLoad(object);
    auto* bot = object->AddComponent<Orvo::AutoPlayer>();
    bot->levels = levels;
    bot->onLevel = [](const Orvo::AutoPlayResult& r) {
        fmt::print("level {} {} {} frames={} hits={}\n", r.level, r.name, r.won ? "won" : "lost",
                   r.frames, r.hits);
        std::fflush(stdout);
    };
    return bot;
}

int RunHeadless(Engine::Runtime& runtime, const CommandLine& cmd) {
    Orvo::AutoPlayer* bot = nullptr;
    for (int i = 0; cmd.frames < 0 || i < cmd.frames; ++i) {
        runtime.Frame(Engine::Time::HEADLESS_FRAME);
        if (cmd.autoplay && !bot) {
            bot = StartAutoPlayer(runtime, cmd.levels);
        }
        if (runtime.Scenes().IsQuitting() || (bot && bot->Done())) {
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
    app.add_flag("--autoplay", cmd.autoplay, "A bot holds the finger and lets go before obstacles");
    app.add_option("--levels", cmd.levels, "With --autoplay: stop after this many finished levels")
        ->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    Engine::RegisterEngineTypes();
    Orvo::RegisterGameTypes();
    Orvo::GameplaySceneBuilder::Register();
    Engine::Random::InitState(cmd.runtime.seed);
    cmd.runtime.headless = cmd.headless;
    Engine::Runtime runtime(cmd.runtime);
    runtime.Scenes().LoadSceneAsync("GameManager", Engine::LoadSceneMode::Single);
    if (!cmd.headless) {
        Engine::Log::Warning("APP: windowed mode is not available yet; running headless");
    }
    return RunHeadless(runtime, cmd);
}
