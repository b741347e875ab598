#pragma once

#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/UIDrawList.h"
#include "engine/runtime/EngineSystems.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUITypes.h"
#include "engine/ui/UISystem.h"

namespace UITest {

/// Screen-space bounds of some vertices.
struct Box {
    glm::vec2 min{0.0f}, max{0.0f};
    size_t count = 0;
};

/// A runtime with the interface installed, stepped a frame at a time at 1/60 s, with a draw
/// list built after every frame. Objects are found in the draw list by their unique colour.
class UIFixture : public ::testing::Test {
protected:
    UIFixture() {
        Engine::RegisterUITypes();
        ui.SetScreenSize(width, height);
    }

    /// The frame's start, the runtime's Tick, then the draw list.
    void Frame() {
        Engine::EngineSystems::StartFrame(1.0 / 60.0);
        runtime.Tick();
        ui.BuildDrawList(list, width, height);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Frame();
        }
    }
    /// A press and a release on later frames at one point.
    void Tap(glm::vec2 p) {
        Engine::Input::PressFinger(0, p);
        Frame();
        Engine::Input::ReleaseFinger(0);
        Frame();
    }
    /// Presses at `from`, moves in `steps` frames to `to`, and releases there.
    void Drag(glm::vec2 from, glm::vec2 to, int steps, bool release = true) {
        Engine::Input::PressFinger(0, from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Engine::Input::MoveFinger(
                0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Frame();
        }
        if (release) {
            Engine::Input::ReleaseFinger(0);
            Frame();
        }
    }

    Engine::Canvas* AddCanvas(int sortOrder = 0) {
        Engine::GameObject* go = runtime.CreateObject("Canvas");
        go->AddComponent<Engine::RectTransform>();
        auto* canvas = go->AddComponent<Engine::Canvas>();
        canvas->sortOrder = sortOrder;
        return canvas;
    }
    /// A child rectangle anchored at one point of its parent, pivot in the middle.
    Engine::RectTransform* AddRect(Engine::GameObject* parent, glm::vec2 anchor, glm::vec2 position,
                                   glm::vec2 size, std::string name = "Rect") {
        Engine::RectTransform* rt = Engine::RectTransform::CreateChild(parent, std::move(name));
        rt->Place(anchor, position, size);
        return rt;
    }
    Engine::Image* AddImage(Engine::GameObject* parent, glm::vec2 position, glm::vec2 size,
                            Engine::Color color) {
        Engine::RectTransform* rt = AddRect(parent, {0.5f, 0.5f}, position, size, "Image");
        auto* image = rt->GetGameObject()->AddComponent<Engine::Image>();
        image->color = color;
        return image;
    }
    Engine::Button* AddButton(Engine::GameObject* parent, glm::vec2 position, glm::vec2 size,
                              Engine::Color color, int* clicks) {
        Engine::Image* image = AddImage(parent, position, size, color);
        auto* button = image->GetGameObject()->AddComponent<Engine::Button>();
        button->onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }

    /// Bounds of the vertices whose colour has these red, green and blue values.
    Box Find(const Engine::Color& c) const {
        Box box;
        for (const Engine::UIVertex& v : list.vertices) {
            if (std::abs(v.color.x - c.r) < 1e-4f && std::abs(v.color.y - c.g) < 1e-4f &&
                std::abs(v.color.z - c.b) < 1e-4f) {
                box.min = box.count ? glm::min(box.min, v.position) : v.position;
                box.max = box.count ? glm::max(box.max, v.position) : v.position;
                ++box.count;
            }
        }
        return box;
    }
    /// Total area of the triangles drawn, in square pixels.
    float DrawnArea() const {
        float area = 0;
        for (size_t i = 0; i + 2 < list.indices.size(); i += 3) {
            const glm::vec2 a = list.vertices[list.indices[i]].position;
            const glm::vec2 b = list.vertices[list.indices[i + 1]].position;
            const glm::vec2 c = list.vertices[list.indices[i + 2]].position;
            area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
        }
        return area;
    }

    int width = 1080;
    int height = 1920;
    Engine::SceneRuntime runtime;
    Engine::UISystem ui{runtime};
    Engine::UIDrawList list;
};

}  // namespace UITest
