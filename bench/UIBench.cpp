// Interface cost per frame: laying out and drawing 200 widgets (100 images, 100 labels), and
// a whole frame with a finger dragging a scroll view over them. Both report the heap
// allocations made per frame, which should be zero once the first frames have warmed up.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/core/SceneRuntime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace {

std::atomic<long> allocations{0};
std::atomic<bool> counterInstalled{false};

}  // namespace

// Weak, so that another replacement elsewhere in the binary wins without a clash; the count
// is then reported as unknown (-1) rather than as a false zero.
__attribute__((weak)) void* operator new(std::size_t size) {
    counterInstalled.store(true, std::memory_order_relaxed);
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
__attribute__((weak)) void operator delete(void* p) noexcept {
    std::free(p);
}
__attribute__((weak)) void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

/// A canvas over a scroll view holding 100 rows, each an image with a label.
struct Screen {
    Engine::SceneRuntime runtime;
    Engine::UISystem ui{runtime};
    Engine::UIDrawList list;

    Screen() {
        Engine::Time::Reset();
        Engine::Input::Reset();
        Engine::GameObject* root = runtime.CreateObject("Canvas");
        root->AddComponent<Engine::RectTransform>();
        root->AddComponent<Engine::Canvas>();
        Engine::RectTransform* view = Engine::RectTransform::CreateChild(root, "View");
        view->Stretch();
        view->GetGameObject()->AddComponent<Engine::Image>()->color = {0.1f, 0.1f, 0.1f, 1};
        view->GetGameObject()->AddComponent<Engine::RectMask2D>();
        Engine::RectTransform* content =
            Engine::RectTransform::CreateChild(view->GetGameObject(), "Content");
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 100 * 40.0f};
        auto* scroll = view->GetGameObject()->AddComponent<Engine::ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        for (int i = 0; i < 100; ++i) {
            Engine::RectTransform* row =
                Engine::RectTransform::CreateChild(content->GetGameObject(), "Row");
            row->anchorMin = {0, 1};
            row->anchorMax = {1, 1};
            row->pivot = {0.5f, 1};
            row->anchoredPosition = {0, -40.0f * static_cast<float>(i)};
            row->sizeDelta = {-40, 36};
            row->GetGameObject()->AddComponent<Engine::Image>()->color = {0.9f, 0.9f, 1, 1};
            Engine::RectTransform* label =
                Engine::RectTransform::CreateChild(row->GetGameObject(), "Label");
            label->Stretch(16, 0, 16, 0);
            auto* text = label->GetGameObject()->AddComponent<Engine::Text>();
            text->SetText("Level " + std::to_string(i + 1) + " - Strawberry");
            text->fontSize = 28;
            text->alignment = Engine::TextAnchor::MiddleLeft;
            text->color = {0.1f, 0.1f, 0.2f, 1};
        }
    }

    void Frame() {
        Engine::Input::BeginFrame();
        Engine::Time::Advance(1.0 / 60.0);
        runtime.Tick();
        ui.BuildDrawList(list, 1080, 1920);
    }
};

void ReportAllocations(benchmark::State& state, long before) {
    const long made = allocations.load() - before;
    state.counters["allocs/frame"] =
        counterInstalled.load()
            ? static_cast<double>(made) / static_cast<double>(state.iterations())
            : -1.0;
}

void BM_UIBuildDrawList(benchmark::State& state) {
    Screen screen;
    for (int i = 0; i < 3; ++i) {
        screen.Frame();
    }
    const long before = allocations.load();
    for (auto _ : state) {
        screen.ui.BuildDrawList(screen.list, 1080, 1920);
        benchmark::DoNotOptimize(screen.list.vertices.data());
    }
    ReportAllocations(state, before);
    state.counters["vertices"] = static_cast<double>(screen.list.vertices.size());
    state.counters["commands"] = static_cast<double>(screen.list.commands.size());
}
BENCHMARK(BM_UIBuildDrawList);

void BM_UIFrameWhileDragging(benchmark::State& state) {
    Screen screen;
    Engine::Input::PressFinger(0, {540, 960});
    for (int i = 0; i < 3; ++i) {
        screen.Frame();
    }
    float y = 960;
    const long before = allocations.load();
    for (auto _ : state) {
        // Up and down over the view: events, scroll physics, layout and drawing.
        y = y > 1500 ? 400 : y + 7;
        Engine::Input::MoveFinger(0, {540, y});
        screen.Frame();
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_UIFrameWhileDragging);

}  // namespace
