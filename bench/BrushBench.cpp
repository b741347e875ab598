#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneRuntime.h"
#include "engine/render/Display.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/GlMesh.h"
#include "game/tools/BrushMaterial.h"
#include "tests/support/BrushScene.h"

// The brush update at the end of a 20-unit path (2001 points) with a 24-vertex tip on a round
// surface: the reference rebuild (a new mesh from scratch every frame) against the shipped
// update of one mesh in place, both with the GPU upload through the GL mesh and a glFinish.
// Frames alternate between 19.90 and 19.95 units travelled, one frame forward and one back.
// Without a GL context the label says so and only the CPU part is timed.

namespace {

constexpr float RADIUS = 2;

struct Bench {
    Engine::SceneRuntime runtime;
    TestSupport::BrushScene scene;
    std::unique_ptr<Engine::Display> display;
    Engine::RenderStats stats;

    Bench() {
        runtime.CreateScene("Bench");
        scene = TestSupport::BrushScene::Make<Orvo::Brush, Orvo::BrushMaterial>(
            TestSupport::WavePoints(20, 0.01f), {TestSupport::RoundTipSegment(24)});
        display = Engine::Display::Create({Engine::DisplayMode::Offscreen, {64, 64}});
    }

    void Upload(const Engine::Mesh& mesh) {
        if (display) {
            Engine::GlMesh::Bind(mesh, stats);
            glFinish();
        }
    }

    float Distance(int64_t frame) const {
        const float d = frame % 2 == 0 ? 19.90f : 19.95f;
        scene.Travel(d);
        return d;
    }
};

Bench& Shared() {
    static Bench bench;
    return bench;
}

void Label(benchmark::State& state, const Bench& b, size_t vertices) {
    state.SetLabel(std::string(b.display ? "GL upload included" : "no GL: CPU build only") + ", " +
                   std::to_string(vertices) + " vertices");
}

void BM_BrushReferenceRebuild(benchmark::State& state) {
    Bench& b = Shared();
    int64_t frame = 0;
    size_t vertices = 0;
    for (auto _ : state) {
        auto mesh = b.scene.brush->RebuildMesh(b.Distance(frame++), RADIUS);
        b.Upload(*mesh);
        vertices = mesh->vertices.size();
        benchmark::DoNotOptimize(mesh.get());
    }
    Label(state, b, vertices);
}
BENCHMARK(BM_BrushReferenceRebuild)->Unit(benchmark::kMicrosecond);

void BM_BrushShippedUpdate(benchmark::State& state) {
    Bench& b = Shared();
    Engine::Mesh mesh("Brush");
    b.scene.brush->UpdateMesh(mesh, b.Distance(0), RADIUS);
    b.Upload(mesh);
    int64_t frame = 1;
    for (auto _ : state) {
        b.scene.brush->UpdateMesh(mesh, b.Distance(frame++), RADIUS);
        b.Upload(mesh);
        benchmark::DoNotOptimize(mesh.vertices.data());
    }
    Label(state, b, mesh.vertices.size());
}
BENCHMARK(BM_BrushShippedUpdate)->Unit(benchmark::kMicrosecond);

// An academy stroke 15 to 20 units long (300 to 400 points 0.05 apart, the spacing of the
// strokes) growing by one point a frame: the reference rebuild of the whole stroke against the
// shipped extension of one mesh. When the stroke is full it starts again from 300 points,
// untimed.
constexpr size_t STROKE_FROM = 300;
constexpr size_t STROKE_TO = 400;

template <class Build>
void StrokeFrames(benchmark::State& state, Build&& build) {
    Bench& b = Shared();
    const std::vector<glm::vec2> all = TestSupport::WavePoints(20, 0.05f);
    std::vector<glm::vec2> stroke(all.begin(), all.begin() + STROKE_FROM);
    stroke.reserve(STROKE_TO);
    Engine::Mesh mesh("Brush");
    for (auto _ : state) {
        if (stroke.size() == STROKE_TO) {
            state.PauseTiming();
            stroke.resize(STROKE_FROM);
            state.ResumeTiming();
        }
        stroke.push_back(all[stroke.size()]);
        b.Upload(build(*b.scene.brush, mesh, stroke));
    }
    Label(state, b, mesh.vertices.size());
}

void BM_StrokeReferenceRebuild(benchmark::State& state) {
    std::shared_ptr<Engine::Mesh> last;
    StrokeFrames(state,
                 [&last](Orvo::Brush& brush, Engine::Mesh&,
                         const std::vector<glm::vec2>& stroke) -> const Engine::Mesh& {
                     last = brush.RebuildStrokeMesh(stroke, RADIUS);
                     return *last;
                 });
}
BENCHMARK(BM_StrokeReferenceRebuild)->Unit(benchmark::kMicrosecond);

void BM_StrokeShippedUpdate(benchmark::State& state) {
    StrokeFrames(state,
                 [](Orvo::Brush& brush, Engine::Mesh& mesh,
                    const std::vector<glm::vec2>& stroke) -> const Engine::Mesh& {
                     brush.UpdateStrokeMesh(mesh, stroke, RADIUS, stroke.capacity());
                     return mesh;
                 });
}
BENCHMARK(BM_StrokeShippedUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
