// One frame of a cake scene off-screen at 720×1280: a two-tier cake with its topping, a
// plate, a table, 30 icing dollops of ~10,000 vertices each (one rebuilt every frame, as a
// brush does), sprinkles, a gradient sky, a 200-quad interface list and the shadow pass.
//
// Set FROSTING_BENCH_SCREENSHOT=FILE.png to write the first frame.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Rotation.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Display.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderRegistration.h"
#include "game/presentation/GradientBackground.h"
#include "game/presentation/ShadowCaster.h"

using namespace Engine;

namespace {

// The sky has a layer to itself: its own camera draws only this layer, and the main and shadow
// cameras draw everything but it.
constexpr int BACKGROUND_LAYER = Orvo::GradientBackground::BACKGROUND_LAYER;

// A white band with a wavy lower edge in alpha: icing running down the cake's side.
std::shared_ptr<Texture> DripTexture() {
    auto t = std::make_shared<Texture>(256, 64);
    for (int y = 0; y < t->height; ++y) {
        for (int x = 0; x < t->width; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(t->width);
            const float v = static_cast<float>(y) / static_cast<float>(t->height);
            // The edge lies at v = 0.72 where the sine is zero (u = 0) and dips to 0.54 where it
            // peaks (u = 0.25 and 0.75), two drips per texture. The sixth power keeps the drips
            // narrow.
            const float edge = 0.72f - 0.18f * std::pow(std::abs(std::sin(u * 3.14159f * 2)), 6.0f);
            // Four bytes a pixel, row by row: x = 3, y = 2 starts at byte (2 * 256 + 3) * 4 =
            // 2060.
            uint8_t* p = &t->pixels[static_cast<size_t>((y * t->width + x) * 4)];
            p[0] = p[1] = p[2] = 255;
            p[3] = v > edge ? 255 : 0;
        }
    }
    t->name = "drips";
    return t;
}

// Owns the display, the scene and the interface list, and renders them one frame at a time. When
// no display can be created the constructor stops early and leaves the cameras and the growing
// mesh null, so callers must check Ready() before using anything else.
class CakeScene {
public:
    explicit CakeScene(glm::ivec2 size) {
        // Has to be set before the display is created; the last argument 0 keeps a value the user
        // has already set.
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        RegisterRenderTypes();
        Time::Reset();
        DisplayOptions options;
        options.mode = DisplayMode::Offscreen;
        options.size = size;
        display = Display::Create(options);
        if (!display) {
            return;
        }
        runtime.SetActiveScene(runtime.CreateScene("Bench"));
        BuildSky();
        BuildCameras();
        BuildCake();
        // Reads the display's pixel size, so it can only run once the display exists.
        BuildInterface();
    }

    bool Ready() const { return display != nullptr; }

    void Frame() {
        // The decoration in progress is rebuilt from scratch every frame.
        ++frame;
        // The radius cycles through 0.17, 0.18, 0.19 and 0.20, so the shape differs from one frame
        // to the next while the vertex count stays the same.
        Primitives::Sphere(*growing, 0.17f + 0.01f * static_cast<float>(frame % 4), 100, 99);
        Time::Advance(Time::HEADLESS_FRAME);
        runtime.Tick();
        display->Render(runtime, &ui);
        // Waits for the GPU; without it the timing could end while the frame is still being drawn.
        display->GetRenderer().Finish();
    }

    // Switches the whole object of the light camera, which also carries the ShadowCaster.
    void SetShadows(bool on) { lightCamera->GetGameObject()->SetActive(on); }
    void SetMainView(bool on) {
        mainCamera->GetGameObject()->SetActive(on);
        skyCamera->GetGameObject()->SetActive(on);
        ui.commands.resize(on ? 1 : 0);
    }
    Display& GetDisplay() { return *display; }

private:
    // Each call makes a new material, so a colour or texture set on one object leaves the others
    // alone. The mesh is shared with the caller, who may keep it and rebuild it later.
    GameObject* AddMesh(const char* name, std::shared_ptr<Mesh> mesh, const char* shader,
                        const Color& color, const glm::vec3& position) {
        GameObject* go = runtime.CreateObject(name);
        go->GetTransform()->localPosition = position;
        go->AddComponent<MeshFilter>()->mesh = std::move(mesh);
        auto material = std::make_shared<Material>(Shader::Find(shader));
        material->SetColor(color);
        go->AddComponent<MeshRenderer>()->SetMaterial(material);
        return go;
    }

    void BuildSky() {
        GameObject* go = runtime.CreateObject("Sky Camera");
        // Kept inactive until the camera, gradient and shader are all set, so the components do
        // not start half configured.
        go->SetActive(false);
        skyCamera = go->AddComponent<Camera>();
        skyCamera->orthographic = true;
        skyCamera->depth = -1;
        skyCamera->cullingMask = 1 << BACKGROUND_LAYER;
        auto* sky = go->AddComponent<Orvo::GradientBackground>();
        sky->camera = skyCamera;
        sky->gradient.SetKeys(
            {{Color(1.0f, 0.86f, 0.80f, 1), 0}, {Color(0.45f, 0.62f, 0.92f, 1), 1}},
            {{1, 0}, {1, 1}});
        sky->shader = Shader::Find("Frosting/Unlit Color");
        go->SetActive(true);
    }

    void BuildCameras() {
        GameObject* eye = runtime.CreateObject("Main Camera");
        eye->GetTransform()->localPosition = {-0.6f, 6.2f, -10.5f};
        eye->GetTransform()->LookAt({0.5f, 0.9f, 0});
        mainCamera = eye->AddComponent<Camera>();
        mainCamera->fieldOfView = 48;
        // Clears depth but not colour, which keeps the sky drawn by the other camera behind the
        // cake.
        mainCamera->clearFlags = CameraClearFlags::Depth;
        mainCamera->cullingMask = ~(1 << BACKGROUND_LAYER);

        const glm::vec3 direction = glm::normalize(glm::vec3(0.75f, -1, -0.2f));
        GameObject* sun = runtime.CreateObject("Light");
        sun->GetTransform()->localRotation = LookRotation(direction);
        sun->AddComponent<Light>();

        GameObject* caster = runtime.CreateObject("Shadow Camera");
        caster->SetActive(false);
        // The direction has length 1, so the camera stands 12 units from the origin against the
        // light and looks back at it. The origin then lies well inside the clip range of 2 to 24.
        caster->GetTransform()->localPosition = -direction * 12.0f;
        caster->GetTransform()->LookAt({0, 0, 0}, {0, 0, 1});
        lightCamera = caster->AddComponent<Camera>();
        lightCamera->orthographic = true;
        lightCamera->orthographicSize = 4.5f;
        lightCamera->nearClipPlane = 2;
        lightCamera->farClipPlane = 24;
        lightCamera->cullingMask = ~(1 << BACKGROUND_LAYER);
        caster->AddComponent<Orvo::ShadowCaster>();
        caster->SetActive(true);
    }

    void BuildCake() {
        auto table = std::make_shared<Mesh>("table");
        Primitives::Plane(*table, 24, 8);
        // No other mesh lies below the table, so its shadow would fall on nothing.
        AddMesh("Table", table, "Frosting/Lit Shadowed", Color(0.66f, 0.47f, 0.33f, 1), {0, 0, 0})
            ->GetComponent<MeshRenderer>()
            ->castShadows = false;
        auto plate = std::make_shared<Mesh>("plate");
        Primitives::Cylinder(*plate, 2.3f, 0.12f, 64);
        AddMesh("Plate", plate, "Frosting/Lit Shadowed", Color(0.95f, 0.95f, 0.97f, 1), {0, 0, 0});

        const auto drips = DripTexture();
        // The tiers stack without a gap: the plate is 0.12 high, the lower tier starts there and
        // is 1.2 high, and the upper one starts at 0.12 + 1.2 = 1.32.
        const struct {
            float radius, height, y;
            Color cake;
        } tiers[] = {{1.6f, 1.2f, 0.12f, Color(1, 0.72f, 0.78f, 1)},
                     {1.05f, 0.9f, 1.32f, Color(0.78f, 0.9f, 1, 1)}};
        for (const auto& tier : tiers) {
            auto body = std::make_shared<Mesh>("cake");
            Primitives::Cylinder(*body, tier.radius, tier.height, 96);
            GameObject* cake =
                AddMesh("Cake", body, "Frosting/Cake Shadowed", Color::White(), {0, tier.y, 0});
            Material& m = *cake->GetComponent<MeshRenderer>()->GetMaterial();
            m.SetColor("_CakeColor", tier.cake);
            m.SetTexture("_ToppingTex", drips);
            // Repeats the texture six times around the tier, which gives twelve drips.
            m.SetTextureScale("_ToppingTex", {6, 1});
        }

        // 30 icing dollops of 101 × 100 = 10,100 vertices around both tiers' rims.
        const Color icing[] = {Color(1, 0.97f, 0.92f, 1), Color(1, 0.55f, 0.68f, 1),
                               Color(0.62f, 0.82f, 1, 1)};
        // The first 18 dollops ring the lower tier and the other 12 the upper one. For i = 20 the
        // slot is 2, the angle 6.28318 * 2 / 12 = 1.047 (60 degrees) and the place about (0.45,
        // 2.24, 0.78).
        for (int i = 0; i < 30; ++i) {
            const bool lower = i < 18;
            const int slot = lower ? i : i - 18;
            const float angle = 6.28318f * static_cast<float>(slot) / (lower ? 18.0f : 12.0f);
            const float rim = lower ? 1.42f : 0.9f;
            auto dollop = std::make_shared<Mesh>("dollop");
            Primitives::Sphere(*dollop, 0.17f, 100, 99);
            const glm::vec3 at(std::cos(angle) * rim, lower ? 1.34f : 2.24f, std::sin(angle) * rim);
            AddMesh("Dollop", dollop, "Frosting/Lit", icing[i % 3], at);
            // Frame() rebuilds this mesh in place, and the dollop's MeshFilter holds the same one,
            // so the change shows in the scene.
            if (i == 0) {
                growing = dollop;
            }
        }

        GameObject* sprinkles = runtime.CreateObject("Sprinkles");
        sprinkles->SetActive(false);
        sprinkles->GetTransform()->localPosition = {0, 3.6f, 0};
        sprinkles->GetTransform()->localRotation = EulerToQuat({90, 0, 0});
        auto* particles = sprinkles->AddComponent<ParticleSystem>();
        // At 60 a second and 1.5 seconds of life, about 90 sprinkles are in the air once the flow
        // is steady.
        particles->rateOverTime = 60;
        particles->startSize = 0.07f;
        particles->startLifetime = 1.5f;
        particles->startSpeed = 1.0f;
        particles->gravityModifier = 0.1f;
        particles->shapeAngle = 40;
        particles->startColor = Color(1, 0.85f, 0.3f, 1);
        sprinkles->SetActive(true);
    }

    // A progress bar of 200 segments across the top, clipped to the filled part.
    void BuildInterface() {
        const glm::vec2 size = display->GetPixelSize();
        // At 720×1280 the bar runs from x = 60 to 660 and from y = 1190 to 1220, so each segment
        // is 3 pixels wide.
        const float y0 = size.y - 90, y1 = size.y - 60, x0 = 60, width = size.x - 120;
        for (int i = 0; i < 200; ++i) {
            const float a = x0 + width * static_cast<float>(i) / 200,
                        b = x0 + width * static_cast<float>(i + 1) / 200;
            const float t = static_cast<float>(i) / 199;
            const glm::vec4 c(1, 0.45f + 0.35f * t, 0.6f - 0.3f * t, 0.95f);
            // Indices count from the start of the whole list, so each quad adds its first vertex:
            // the second quad has base 4 and the triangles 4, 5, 6 and 4, 6, 7.
            const uint32_t base = static_cast<uint32_t>(ui.vertices.size());
            ui.vertices.push_back({{a, y0}, {0, 0}, c});
            ui.vertices.push_back({{a, y1}, {0, 1}, c});
            ui.vertices.push_back({{b, y1}, {1, 1}, c});
            ui.vertices.push_back({{b, y0}, {1, 0}, c});
            ui.indices.insert(ui.indices.end(),
                              {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        // One command draws all 1200 indices. At 720 wide its clip is 420 pixels across, ending at
        // x = 480, so segments from 140 on are submitted but not visible.
        ui.commands.push_back({nullptr,
                               0,
                               static_cast<uint32_t>(ui.indices.size()),
                               {x0, y0, width * 0.7f, 40},
                               false});
    }

    // Declared before the runtime and so destroyed after it: the scene's meshes and textures go
    // while the display still exists.
    std::unique_ptr<Display> display;
    SceneRuntime runtime;
    UIDrawList ui;
    // The three cameras belong to objects in the runtime; these pointers do not own them.
    Camera* skyCamera = nullptr;
    Camera* mainCamera = nullptr;
    Camera* lightCamera = nullptr;
    std::shared_ptr<Mesh> growing;
    int frame = 0;
};

// Builds the scene on the first call and returns the same one afterwards, so both benchmarks share
// it and find the switches as the last one left them. The optional screenshot is taken during that
// first call, before any timing.
CakeScene& Scene() {
    static CakeScene scene({720, 1280});
    static const bool screenshot = [] {
        if (const char* path = std::getenv("FROSTING_BENCH_SCREENSHOT"); path && scene.Ready()) {
            for (int i = 0; i < 60; ++i) {  // a second in: sprinkles in the air
                scene.Frame();
            }
            scene.GetDisplay().SaveScreenshot(path);
        }
        return true;
    }();
    (void)screenshot;
    return scene;
}

// state.range(0): 1 with the shadow pass, 0 without.
void BM_CakeFrame(benchmark::State& state) {
    CakeScene& scene = Scene();
    if (!scene.Ready()) {
        state.SkipWithError("no off-screen GL context");
        return;
    }
    scene.SetMainView(true);
    // Set on every run, because the repetitions and both arguments use the same scene.
    scene.SetShadows(state.range(0) != 0);
    // Three untimed frames let the scene settle after the switch, so one-off work at the start
    // stays out of the figure.
    for (int i = 0; i < 3; ++i) {
        scene.Frame();
    }
    for (auto _ : state) {
        scene.Frame();
    }
    // Leaves the shadow pass on, as the constructor did, whatever the argument was.
    scene.SetShadows(true);
}
BENCHMARK(BM_CakeFrame)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The shadow pass alone: only the light camera renders.
void BM_ShadowPass(benchmark::State& state) {
    CakeScene& scene = Scene();
    if (!scene.Ready()) {
        state.SkipWithError("no off-screen GL context");
        return;
    }
    scene.SetShadows(true);
    scene.SetMainView(false);
    for (int i = 0; i < 3; ++i) {
        scene.Frame();
    }
    // Frame() still rebuilds the growing dollop and ticks the scene, so the time covers those as
    // well as the pass itself.
    for (auto _ : state) {
        scene.Frame();
    }
    scene.SetMainView(true);
}
BENCHMARK(BM_ShadowPass)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
