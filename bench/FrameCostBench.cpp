// What a frame costs the machine, whatever else runs on it: the CPU time of the whole process
// (llvmpipe's threads included) per frame while the bot plays levels 1–6 with their interface,
// against a floor of one full-screen quad drawn with the shadowed lit surface shader. Needs
// LP_NUM_THREADS=1 so that llvmpipe's work is not spread over threads that may wait on others.
// Every RENDER_EVERY-th frame of play is drawn and timed (its interface list and its render),
// which keeps the single-threaded run short.
//
// state.range(0), range(1): the picture's width and height; range(2): the render scale in
// percent (0: the display's own choice off-screen, which does not follow the frame time; 50 is
// where a window at one thread settles); range(3): 1 to keep still surfaces in the renderer's
// cached layer, 0 to draw every surface every frame. Counters, in CPU ms per frame:
// cpu_ms (median of the played frames), floor_ms (median of the floor) and ratio, cpu_ms over
// floor_ms; wall_ms is the median wall time of a played frame, for reference only.

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "bench/PlayedLevel.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Resources.h"
#include "engine/core/Rotation.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Screen.h"
#include "engine/render/UIDrawList.h"
#include "game/flow/Boot.h"
#include "game/presentation/ShadowCaster.h"

namespace {

constexpr int FLOOR_FRAMES = 120;
constexpr int LEVELS = 6;
constexpr int RENDER_EVERY = 4;

double Seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Per frame: CPU seconds of the process and wall seconds.
struct FrameTimes {
    std::vector<double> cpu, wall;

    template <class DrawFrame>
    void Add(DrawFrame&& draw) {
        const double cpu0 = Seconds(CLOCK_PROCESS_CPUTIME_ID), wall0 = Seconds(CLOCK_MONOTONIC);
        draw();
        cpu.push_back(Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0);
        wall.push_back(Seconds(CLOCK_MONOTONIC) - wall0);
    }
};

double MedianMs(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2] * 1e3;
}

// The floor: the shadowed lit surface over the whole picture, with the game's shadow caster.
std::vector<double> FloorFrames(glm::ivec2 size) {
    Engine::ProgramState::Reset();
    Orvo::Boot();
    Engine::Display* display = Bench::OffscreenDisplay(size);
    FrameTimes times;
    {
        Engine::SceneRuntime runtime;
        runtime.SetActiveScene(runtime.CreateScene("Floor"));
        Engine::GameObject* eye = runtime.CreateObject("Camera");
        eye->GetTransform()->localPosition = {0, 0, -5};
        eye->GetTransform()->LookAt({0, 0, 0});
        Engine::Camera* camera = eye->AddComponent<Engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 1;

        const glm::vec3 direction = glm::normalize(glm::vec3(0.3f, -0.4f, 1));
        Engine::GameObject* light = runtime.CreateObject("Light");
        light->GetTransform()->localRotation = Engine::LookRotation(direction);
        light->AddComponent<Engine::Light>();
        Engine::GameObject* caster = runtime.CreateObject("Shadow Camera");
        caster->SetActive(false);
        caster->GetTransform()->localPosition = -9.0f * direction;
        caster->GetTransform()->localRotation = Engine::LookRotation(direction);
        auto* shadowCamera = caster->AddComponent<Engine::Camera>();
        shadowCamera->orthographic = true;
        shadowCamera->orthographicSize = 4;
        shadowCamera->depth = -10;
        caster->AddComponent<Orvo::ShadowCaster>();
        caster->SetActive(true);

        Engine::GameObject* quad = runtime.CreateObject("Quad");
        auto mesh = std::make_shared<Engine::Mesh>("quad");
        Engine::Primitives::Quad(*mesh, 4, 4);
        quad->AddComponent<Engine::MeshFilter>()->mesh = mesh;
        auto* renderer = quad->AddComponent<Engine::MeshRenderer>();
        renderer->SetMaterial(
            std::make_shared<Engine::Material>(Engine::Shader::Find("Frosting/Lit Shadowed")));
        renderer->castShadows = false;
        for (int i = 0; i < FLOOR_FRAMES; ++i) {
            times.Add([&] {
                Engine::Time::Advance(Engine::Time::HEADLESS_FRAME);
                runtime.Tick();
                display->Render(runtime, nullptr);
                display->GetRenderer().Finish();
            });
        }
    }
    Engine::Resources::UnloadAll();
    return times.cpu;
}

FrameTimes PlayedFrames(glm::ivec2 size) {
    FrameTimes times;
    Engine::UIDrawList ui;
    for (int number = 1; number <= LEVELS; ++number) {
        Bench::PlayedLevel level(number);
        // The level's fresh start put the screen back to its default size.
        Engine::Display* display = Bench::OffscreenDisplay(size);
        for (int frame = 1; level.Frame(); ++frame) {
            if (frame % RENDER_EVERY != 0) {
                continue;
            }
            times.Add([&] {
                level.GetRuntime().UI().BuildDrawList(ui, Engine::Screen::width(),
                                                      Engine::Screen::height());
                display->Render(level.GetRuntime().Scenes(), &ui);
                display->GetRenderer().Finish();
            });
        }
    }
    return times;
}

void BM_FrameCost(benchmark::State& state) {
    const char* threads = std::getenv("LP_NUM_THREADS");
    if (!threads || std::strcmp(threads, "1") != 0) {
        state.SkipWithError("run with LP_NUM_THREADS=1");
        return;
    }
    const glm::ivec2 size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Engine::Display* display = Bench::OffscreenDisplay(size);
    if (!display) {
        state.SkipWithError("no off-screen GL context");
        return;
    }
    for (auto _ : state) {
        // The floor is drawn at full size whatever the level's render scale, and in full
        // every frame: its one quad holds still.
        display->SetRenderScale(1);
        display->GetRenderer().SetKeepsStillSurfaces(false);
        const double floor = MedianMs(FloorFrames(size));
        display->SetRenderScale(static_cast<float>(state.range(2)) / 100);
        display->GetRenderer().SetKeepsStillSurfaces(state.range(3) != 0);
        const FrameTimes played = PlayedFrames(size);
        const double cpu = MedianMs(played.cpu);
        state.counters["frames"] = static_cast<double>(played.cpu.size());
        state.counters["cpu_ms"] = cpu;
        state.counters["floor_ms"] = floor;
        state.counters["ratio"] = floor > 0 ? cpu / floor : 0;
        state.counters["wall_ms"] = MedianMs(played.wall);
    }
}
BENCHMARK(BM_FrameCost)
    ->ArgsProduct({{720}, {1280}, {0, 75, 50}, {1}})
    ->Args({720, 1280, 0, 0})
    ->ArgsProduct({{1080}, {1920}, {0, 100}, {1}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
