#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/UIDrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class Canvas;
class GameObject;
class SceneRuntime;
class UIDrawWriter;

/// The interface's frame work. Created once beside the SceneRuntime, it delivers touch
/// events after Update (an AfterUpdate frame step), answers Input's "is this point over the
/// interface" query, and builds the draw list when the frame loop asks for it after the
/// runtime's Tick. Canvases are laid out top-down on every pass: each RectTransform from its
/// parent's rectangle, drawn in hierarchy order (later siblings on top), canvases by sort order.
/// The system must outlive the runtime's frames; after it is destroyed its frame step idles.
class UISystem {
public:
    explicit UISystem(SceneRuntime& runtime, std::unique_ptr<FontLibrary> fonts = nullptr);
    ~UISystem();
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    /// Lays out every canvas for the screen and fills `out` with what they draw.
    void BuildDrawList(UIDrawList& out, int screenWidth, int screenHeight);
    /// The screen the interface is laid out on until the next BuildDrawList.
    void SetScreenSize(int screenWidth, int screenHeight);

    /// The object of the topmost raycast target under a screen point, or nullptr.
    GameObject* Raycast(glm::vec2 screenPoint);
    /// Whether a screen point is over an interface element that catches touches.
    bool IsPointerOverUI(glm::vec2 screenPoint) { return Raycast(screenPoint) != nullptr; }

    FontLibrary& GetFonts() { return *fonts; }
    EventSystem& GetEventSystem() { return events; }

    /// Lays out every canvas and records the raycast targets (the event system, once a frame).
    void UpdateRaycastTargets();
    /// The topmost recorded raycast target under a screen point.
    GameObject* FindRaycastTarget(glm::vec2 screenPoint) const;

private:
    struct RaycastTarget {
        ObjectId object;
        glm::vec2 corners[4];
        glm::vec4 clip;  // min x, min y, max x, max y
        bool clipped;
    };
    struct WalkState {
        glm::mat4 layout{1.0f};  // object space to screen, for layout and touches
        glm::mat4 draw{1.0f};    // the same with pressed controls' scale, for drawing
        Rect rect;
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
        bool clipped = false;
        glm::vec4 clip{0.0f};  // min x, min y, max x, max y
    };

    void Walk(UIDrawWriter* writer);
    void WalkObject(GameObject* object, const WalkState& parent, UIDrawWriter* writer,
                    bool canvasRoot);
    void CollectCanvases();

    std::unique_ptr<FontLibrary> fonts;
    EventSystem events;
    std::vector<Canvas*> canvases;
    std::vector<RaycastTarget> targets;
    std::shared_ptr<bool> alive;
};

}  // namespace Engine
