/*
 * Renders real frames through OpenGL and watches how often the renderer allocates memory. Each
 * test reads the renderer's running counters before and after a series of frames and compares the
 * difference. The first grows and then shrinks one mesh and reads pixels back to see that the
 * right part is drawn. The second repeats a busy scene until it has settled, then demands that
 * further frames allocate nothing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "game/presentation/ShadowCaster.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/GlTestDisplay.h"
#include "tests/support/RenderScene.h"

using namespace Engine;
using TestSupport::PixelAt;
using TestSupport::RenderAndRead;

namespace {

// A horizontal strip from x = −2 to −2 + `segments` × step, rebuilt in place.
void BuildStrip(Mesh& m, int segments, float step) {
    // Each column adds a lower and an upper vertex, so column i owns vertices 2i and 2i + 1. A
    // segment joins two columns with two triangles: the first uses 0, 1, 3 and 0, 3, 2.
    // MarkChanged comes last, once both arrays are complete.
    m.Clear();
    for (int i = 0; i <= segments; ++i) {
        const float x = -2 + step * static_cast<float>(i);
        m.vertices.push_back({x, -0.2f, 0});
        m.vertices.push_back({x, 0.2f, 0});
    }
    for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i) {
        const uint32_t a = i * 2;
        m.indices.insert(m.indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
    m.MarkChanged();
}

bool IsBackground(const Texture& frame, int x, int y) {
    // Judges by the red channel alone, so the strip has to be drawn with more red than the
    // background.
    return PixelAt(frame, x, y).x < 0.2f;
}

}  // namespace

TEST(GlMesh, GrowingMeshReallocatesGpuBuffersOnlyByDoubling) {
    REQUIRE_GL_DISPLAY(display, {128, 32});
    TestSupport::RenderScene scene;
    // Half the view height is 0.5 and the frame is 128 by 32, so the view spans x from -2 to 2 at
    // 32 pixels a unit. The full strip fills the width, and pixel row 16 runs through its middle.
    Camera* camera = scene.AddCamera({0, 0, -5}, {0, 0, 0}, true, 0.5f);
    camera->ResetAspect();
    auto strip = std::make_shared<Mesh>("strip");
    scene.AddMesh(strip, "Frosting/Unlit Color", {0, 0, 0});

    // Only differences from this value are checked, so allocations made before this point do not
    // matter.
    const uint64_t before = display->GetRenderer().GetStats().bufferAllocations;
    constexpr int STEPS = 1000;
    for (int n = 1; n <= STEPS; ++n) {
        // Each step adds one segment of 0.004 units. By the end there are 2002 vertices and 6000
        // indices.
        BuildStrip(*strip, n, 4.0f / STEPS);
        display->Render(scene.runtime, nullptr);
    }
    const uint64_t allocations = display->GetRenderer().GetStats().bufferAllocations - before;
    // Vertex and index buffer each double about log2(1000) times from their first size.
    EXPECT_LE(allocations, 2 * (static_cast<uint64_t>(std::ceil(std::log2(STEPS))) + 1));
    // For 1000 steps the limit above is 2 * (10 + 1) = 22. This lower bound proves that the
    // counter moves at all; both buffers need at least one allocation.
    EXPECT_GE(allocations, 2u);

    Texture frame;
    display->GetRenderer().ReadPixels(frame);
    EXPECT_FALSE(IsBackground(frame, 4, 16));    // the strip's start
    EXPECT_FALSE(IsBackground(frame, 123, 16));  // …and its far end, uploaded after the last growth

    // Shrunk in place: the old tail stays in the buffer but is not drawn.
    BuildStrip(*strip, 10, 0.2f);  // from x = −2 to 0
    // The strip now ends at x = 0, which is pixel 64. Pixel 20 must still be covered, while pixel
    // 100, covered before, must show the background.
    frame = RenderAndRead(*display, scene.runtime);
    EXPECT_FALSE(IsBackground(frame, 20, 16));
    EXPECT_TRUE(IsBackground(frame, 100, 16));
    // Shrinking must reuse the larger buffers, so the count stays where growth left it.
    EXPECT_EQ(display->GetRenderer().GetStats().bufferAllocations - before, allocations);
}

TEST(GlMesh, SteadyFramesAllocateNeitherHeapNorGpuMemory) {
    REQUIRE_GL_DISPLAY(display, {96, 96});
    TestSupport::RenderScene scene;
    scene.AddCamera({0, 2, -6}, {0, 0, 0});
    scene.AddLight({0.3f, -1, 0.4f});
    auto plane = std::make_shared<Mesh>();
    Primitives::Plane(*plane, 8, 4);
    scene.AddMesh(plane, "Frosting/Lit Shadowed", {0, -1, 0});
    auto tube = std::make_shared<Mesh>("tube");
    scene.AddMesh(tube, "Frosting/Lit", {0, 0, 0});

    GameObject* light = scene.runtime.CreateObject("Shadow light");
    light->GetTransform()->localPosition = {0, 6, 0};
    light->GetTransform()->LookAt({0, 0, 0}, {0, 0, 1});
    auto* lightCamera = light->AddComponent<Camera>();
    lightCamera->orthographic = true;
    light->AddComponent<Orvo::ShadowCaster>();

    GameObject* sprinkles = scene.runtime.CreateObject("Sprinkles");
    auto* particles = sprinkles->AddComponent<ParticleSystem>();
    // The rate is high enough to reach the limit of 100 particles during the warm-up frames.
    particles->rateOverTime = 200;
    particles->maxParticles = 100;

    UIDrawList ui;
    // Runs one whole frame: rebuild the sphere and the interface list, advance the scene, draw.
    // The storage of both is reused, since releasing it on each rebuild would show up in the heap
    // count.
    auto frame = [&](int i) {
        // The decoration mesh is rebuilt from scratch every frame, as a brush does.
        Primitives::Sphere(*tube, 0.5f + 0.01f * static_cast<float>(i % 5), 16, 8);
        ui.Clear();
        ui.vertices.push_back({{0, 0}, {0, 0}, {1, 1, 1, 1}});
        ui.vertices.push_back({{0, 10}, {0, 1}, {1, 1, 1, 1}});
        ui.vertices.push_back({{10, 10}, {1, 1}, {1, 1, 1, 1}});
        ui.indices.insert(ui.indices.end(), {0, 1, 2});
        ui.commands.push_back({nullptr, 0, 3, {0, 0, 0, 0}, false});
        scene.Step();
        display->Render(scene.runtime, &ui);
    };
    // Warm-up: buffers, textures and containers may still be created or grow here. It also goes
    // through all five radii several times.
    for (int i = 0; i < 30; ++i) {
        frame(i);
    }
    ASSERT_EQ(particles->GetParticleCount(), 100);  // the pool is full: the heaviest steady state

    const uint64_t gpuBefore = display->GetRenderer().GetStats().bufferAllocations;
    const uint64_t texturesBefore = display->GetRenderer().GetStats().textureAllocations;
    // Created after the warm-up and right before the measured frames, so that it counts only their
    // heap allocations.
    TestSupport::AllocationCounter heap;
    for (int i = 30; i < 60; ++i) {
        frame(i);
    }
    // One allocation in any of the 30 frames is enough to fail, whether it comes from the scene
    // step, the mesh rebuild or the renderer.
    EXPECT_EQ(heap.Count(), 0u);
    EXPECT_EQ(display->GetRenderer().GetStats().bufferAllocations, gpuBefore);
    EXPECT_EQ(display->GetRenderer().GetStats().textureAllocations, texturesBefore);
}
