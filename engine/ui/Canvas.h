#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ProgramState.h"

namespace Engine {

/// The root of an interface drawn over the screen. It is `referenceWidth` units wide and
/// scaled to the screen (scale = screen width / referenceWidth); canvases draw in increasing
/// `sortOrder`, later-enabled canvases on top of earlier ones with the same order. Its object's
/// Transform maps interface units to screen pixels (origin bottom-left), so world positions
/// under a canvas are screen pixels. A canvas inside another canvas draws as part of it.
class Canvas final : public Component {
public:
    Canvas() = default;

    static constexpr float REFERENCE_WIDTH = 1080.0f;

    float referenceWidth = REFERENCE_WIDTH;
    int sortOrder = 0;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Screen pixels per interface unit.
    float GetScaleFactor() const;
    /// Width and height in interface units.
    glm::vec2 GetSize() const;
    /// True when no ancestor has a canvas.
    bool IsRootCanvas() const;
    /// Fits the canvas over the screen: sets its Transform and its RectTransform's rectangle.
    void ApplyScreen();
    /// Order among enabled canvases with the same sortOrder.
    uint64_t GetEnableSequence() const { return enableSequence; }

    /// Every enabled canvas, in the order they were enabled.
    static const std::vector<Canvas*>& EnabledCanvases() { return canvases->enabled; }
    /// The screen the interface is laid out on, in pixels.
    static void SetScreenSize(glm::vec2 size) { canvases->screenSize = size; }
    static glm::vec2 GetScreenSize() { return canvases->screenSize; }

private:
    uint64_t enableSequence = 0;
    struct Canvases {
        std::vector<Canvas*> enabled;
        uint64_t nextSequence = 1;
        glm::vec2 screenSize{1080.0f, 1920.0f};
    };
    static inline Global<Canvases> canvases;
};

}  // namespace Engine
