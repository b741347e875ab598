// frosting: the game. Parses the command line, opens the display, starts the runtime and runs
// the frame loop. SDL_main is the entry point an SDL activity calls in libmain.so on Android;
// the desktop program's main calls it too.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/QuitSignal.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/render/UIDrawList.h"
#include "engine/runtime/FrameStats.h"
#include "engine/runtime/Runtime.h"
#include "game/data/Profile.h"
#include "game/devtools/AcademyPlayer.h"
#include "game/devtools/AutoPlayer.h"
#include "game/flow/Boot.h"
#include "game/navigation/Popup.h"
#include "game/navigation/SceneManager.h"
#include "game/widgets/ScreenWidgets.h"

namespace {

struct CommandLine {
    bool headless = false;
    // A negative count means no limit. The option's check refuses negative input, so only this
    // default gives it; `--frames 0` ends the loop before the first frame.
    int frames = -1;
    std::string window = "540x960";
    std::string screenshot;
    bool autoplay = false;
    int levels = 0;
    bool stats = false;
    float renderScale = 0;
    // `auto` given here still overrides the setting, since only an empty string falls through to
    // it.
    std::string gl;  // empty: the setting FROSTING_GL
    Engine::RuntimeOptions runtime;
};

/// The bot that plays the levels; it lives in the scene that survives scene loads.
Orvo::AutoPlayer* StartAutoPlayer(Engine::Runtime& runtime, int levels) {
    Engine::GameObject* object = runtime.Scenes().CreateObject("AutoPlayer");
    runtime.Scenes().DontDestroyOnLoad(object);
    auto* bot = object->AddComponent<Orvo::AutoPlayer>();
    bot->levels = levels;
    // In the academy the academy bot draws; each finished lesson counts as a level played.
    object->AddComponent<Orvo::AcademyPlayer>()->lessons = levels;
    bot->onLevel = [](const Orvo::AutoPlayResult& r) {
        fmt::print("level {} {} {} frames={} hits={}\n", r.level, r.name, r.won ? "won" : "lost",
                   r.frames, r.hits);
        // Standard output to a pipe or a file is buffered in blocks; the flush lets whoever
        // watches the run see each level as it ends.
        std::fflush(stdout);
    };
    return bot;
}

// A window where one can be opened; GL without a window for a headless screenshot; else the
// null renderer.
std::unique_ptr<Engine::Display> OpenDisplay(const CommandLine& cmd, glm::ivec2 size) {
    const bool headless = cmd.headless, wantsPixels = !cmd.screenshot.empty();
    Engine::DisplayOptions options;
    options.size = size;
    options.renderScale = cmd.renderScale;
    // The dereference relies on the option's IsMember check, which lets only es, desktop and auto
    // reach this point.
    options.api = cmd.gl.empty() ? Engine::GraphicsApiSetting() : *Engine::ParseGraphicsApi(cmd.gl);
    options.maxAspect = Orvo::ScreenWidgets::WIDEST_ASPECT;
    // `--screenshot` matters only together with `--headless`: a window has pixels to save anyway,
    // while a headless run needs an off-screen context to have any.
    options.mode = !headless     ? Engine::DisplayMode::Window
                   : wantsPixels ? Engine::DisplayMode::Offscreen
                                 : Engine::DisplayMode::Headless;
    // Each failed attempt steps down one mode, Window to Offscreen to Headless, and tries again
    // with the other options unchanged. The loop has no other exit than a display, so it counts on
    // the last mode, which needs no GL, to give one.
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

double SecondsBetween(std::chrono::steady_clock::time_point a,
                      std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// The screen on top and the player's level, so that --stats says where a slow frame was.
void NoteWhere(Engine::FrameNote& note) {
    // Neither the scene manager nor the profile need exist yet in the early frames, hence the null
    // tests; the note then gets an empty scene name and level 0. A visible popup wins over the
    // scenes beneath it, and the back of each list is taken as the top.
    const Orvo::SceneManager* scenes = Orvo::SceneManager::Existing();
    const Orvo::SceneBase* top = nullptr;
    if (scenes && !scenes->VisiblePopups().empty()) {
        top = scenes->VisiblePopups().back().Get();
    } else if (scenes && !scenes->VisibleScenes().empty()) {
        top = scenes->VisibleScenes().back().Get();
    }
    note.scene = top ? Orvo::SceneNames::GetSceneName(top->id) : "";
    note.startUp = scenes && scenes->SplashShownWhole();
    const Orvo::Profile* profile = Orvo::Profile::Existing();
    note.level = profile ? profile->Level() : 0;
}

// What the renderer did since `before` was taken.
void NoteRendering(const Engine::RenderStats& before, const Engine::RenderStats& after,
                   Engine::FrameNote& note) {
    // The first three values are copied as they stand in `after`. The program, texture and byte
    // counts are running totals, so the frame's share is the difference: 12 programs before and 15
    // after give 3 built in this frame.
    note.shadow = after.shadowPassSeconds;
    note.drawCalls = after.drawCalls;
    note.triangles = after.triangles;
    note.programsBuilt = static_cast<int>(after.programsBuilt - before.programsBuilt);
    note.textureUploads = static_cast<int>(after.textureUploads - before.textureUploads);
    note.uploadedBytes = after.uploadedBytes - before.uploadedBytes;
}

// Pump events → one game frame → interface → render → present, until the window closes, the
// game quits, a signal asks to stop, the bot has played its levels or the frame budget is spent.
// Each frame after the first goes into `stats`, swap to swap.
void RunFrames(Engine::Runtime& runtime, Engine::Display& display, const CommandLine& cmd,
               Engine::FrameStats& stats) {
    using Clock = std::chrono::steady_clock;
    Engine::UIDrawList ui;
    Orvo::AutoPlayer* bot = nullptr;
    // Two clocks run side by side: `last` marks the start of the previous game update and gives
    // the time step, `lastSwap` marks the end of the previous present and gives the frame time for
    // the statistics.
    auto last = Clock::now();
    auto lastSwap = last;
    for (int frame = 0; cmd.frames < 0 || frame < cmd.frames; ++frame) {
        // Events are pumped first on every pass, so a close request stops the loop before another
        // update. `bot` is null until the first frame has run, and the null tests keep the two bot
        // conditions from being evaluated before then.
        if (!display.PumpEvents() || Engine::QuitSignal::Requested() ||
            runtime.Scenes().IsQuitting() || (bot && bot->Done()) ||
            (bot && bot->GetComponent<Orvo::AcademyPlayer>()->Done())) {
            break;
        }
        const auto now = Clock::now();
        // The first step is close to zero, because `last` was read just before the loop.
        runtime.Frame(SecondsBetween(last, now));
        last = now;
        // The bot joins after the first game frame and only once; the pointer stays usable because
        // its object survives scene loads.
        if (cmd.autoplay && !bot) {
            bot = StartAutoPlayer(runtime, cmd.levels);
        }
        const auto updated = Clock::now();
        // Read before the draw list is built, so that whatever the renderer does for the interface
        // counts towards this frame as well.
        const Engine::RenderStats before = display.GetRenderer().GetStats();
        runtime.UI().BuildDrawList(ui, Engine::Screen::width(), Engine::Screen::height());
        display.Render(runtime.Scenes(), &ui);
        display.Present();
        const auto swapped = Clock::now();
        // The first frame has no earlier swap to measure from, and its interval would start at the
        // loop's own beginning, so it is left out.
        if (frame > 0) {
            Engine::FrameNote note;
            note.update = SecondsBetween(now, updated);
            // This share covers building the draw list, drawing and presenting, so any wait inside
            // Present shows up as render time.
            note.render = SecondsBetween(updated, swapped);
            NoteWhere(note);
            NoteRendering(before, display.GetRenderer().GetStats(), note);
            stats.AddFrame(SecondsBetween(lastSwap, swapped), note);
        }
        lastSwap = swapped;
    }
}

}  // namespace

// C linkage: SDL's Android glue looks the name up in the library.
extern "C" int SDL_main(int argc, char* argv[]);

int SDL_main(int argc, char* argv[]) {
    CommandLine cmd;
    CLI::App app{"Frosting"};
    app.add_flag("--headless", cmd.headless, "Run without a window, at a fixed 1/60 s per frame");
    app.add_option("--frames", cmd.frames, "Stop after this many frames")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--window", cmd.window, "Window size in points, WxH");
    app.add_option("--screenshot", cmd.screenshot, "Write the last frame to this PNG file");
    app.add_flag("--autoplay", cmd.autoplay, "Let a bot hold the finger and dodge the obstacles");
    app.add_option("--levels", cmd.levels, "With --autoplay: stop after this many finished levels")
        ->check(CLI::NonNegativeNumber);
    app.add_flag("--stats", cmd.stats,
                 "At exit, print frame times, where the time went and the peak memory");
    app.add_option("--render-scale", cmd.renderScale,
                   "Draw the scene at this fraction of the window's pixels, the interface at all "
                   "of them (0.25-1; 0, the default: at most 720x1280 pixels' worth)")
        ->check(CLI::Range(0.0f, 1.0f));
    app.add_option("--gl", cmd.gl,
                   "OpenGL API: es (OpenGL ES 3.0), desktop (OpenGL 3.3 core) or auto, the "
                   "default (desktop first; ES first on Android); FROSTING_GL sets it too")
        ->check(CLI::IsMember({"es", "desktop", "auto"}));
    app.add_option("--data-dir", cmd.runtime.dataDir,
                   "Folder for the save file, settings and logs");
    app.add_option("--assets", cmd.runtime.assetsDir,
                   "Folder of the shipped resources, or a pack of them")
        ->check(CLI::ExistingPath);
    app.add_option("--seed", cmd.runtime.seed, "Seed of the game's random numbers");
    app.add_option("--set", cmd.runtime.settings, "Override a setting: KEY=VALUE (repeatable)");
    // On `--help` or a bad argument the macro returns from this function with the parser's exit
    // code, so no window has been opened and no runtime started by then.
    CLI11_PARSE(app, argc, argv);

    Engine::QuitSignal::Install();
    // Seeded ahead of the runtime and the boot, so that random numbers they draw follow `--seed`
    // too.
    Engine::Random::InitState(cmd.runtime.seed);
    auto size = Engine::Display::ParseSize(cmd.window);
    if (!size) {
        Engine::Log::Error("APP: --window {}: expected WxH, using 540x960", cmd.window);
        size = glm::ivec2(540, 960);
    }
    auto display = OpenDisplay(cmd, *size);
    // The runtime is told about the mode that was obtained, not the one asked for. If a window was
    // wanted but only off-screen GL opened, the game still runs headless. This has to be settled
    // before the runtime is constructed from these options.
    cmd.runtime.headless = cmd.headless || display->GetMode() != Engine::DisplayMode::Window;

    // Declared after `display`, so it is destroyed first and the display outlives it.
    Engine::Runtime runtime(cmd.runtime);
    // Boot gets a plain pointer; this function keeps ownership of the display until it returns.
    Orvo::Boot({.display = display.get(), .openFirstScene = true});
    display->GetRenderer().SetSyncedPassTimes(cmd.stats);
    display->GetRenderer().WarmUp();
    Engine::FrameStats stats;
    RunFrames(runtime, *display, cmd, stats);
    if (cmd.stats) {
        fmt::print("{}", stats.Report(Engine::FrameStats::PeakResidentKilobytes()));
    }
    // Shown while the display is still open, and also written to the error stream for runs without
    // a window.
    if (const std::string& message = Engine::QuitSignal::Message(); !message.empty()) {
        fmt::print(stderr, "{}\n", message);
        display->ShowMessage(message);
    }
    // The picture is taken before the shutdown, from what the last frame left in the display.
    // Without a file name the save is never tried and counts as no failure.
    const bool shotFailed = !cmd.screenshot.empty() && !display->SaveScreenshot(cmd.screenshot);
    runtime.Shutdown();
    // An exit code set by the quit signal outranks a failed screenshot, which would give 1.
    if (Engine::QuitSignal::ExitCode() != 0) {
        return Engine::QuitSignal::ExitCode();
    }
    return shotFailed ? 1 : 0;
}

#ifndef FROSTING_MAIN_LIBRARY
// Left out when the game is built as a library, where the host calls SDL_main itself.
int main(int argc, char* argv[]) {
    return SDL_main(argc, argv);
}
#endif
