#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

/// What happens when the content is moved beyond the viewport's edges.
enum class MovementType { Unrestricted, Elastic, Clamped };

/// A view that a touch drags its `content` around in, inside `viewport` (its own rectangle
/// when unset). Let go, the content keeps its speed and slows by `decelerationRate` per
/// second (inertia); pulled past an edge it resists and springs back within about
/// `elasticity` seconds. Positions are normalized: (0, 0) shows the content's bottom-left
/// corner, (1, 1) its top-right one. Uses real (unscaled) time.
class ScrollRect final : public Component {
public:
    ScrollRect() = default;

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    /// Runs with the normalized position in every frame in which the content moved.
    UIEvent<glm::vec2> onValueChanged;

    void VisitFields(FieldVisitor& v) override;
    void LateUpdate() override;
    void OnDisable() override;

    glm::vec2 GetNormalizedPosition();
    /// Moves the content so the view shows the given normalized position.
    void SetNormalizedPosition(glm::vec2 position);
    glm::vec2 GetVelocity() const { return velocity; }
    void SetVelocity(glm::vec2 value) { velocity = value; }
    void StopMovement() { velocity = {0, 0}; }
    bool IsDragging() const { return dragging; }

    // --- the event system's drag ---
    void OnPointerDown() { StopMovement(); }
    void OnBeginDrag(glm::vec2 screenPoint);
    void OnDrag(glm::vec2 screenPoint);
    void OnEndDrag() { dragging = false; }

private:
    struct Bounds {
        glm::vec2 min{0.0f}, max{0.0f};
        glm::vec2 Size() const { return max - min; }
        friend bool operator==(const Bounds&, const Bounds&) = default;
    };

    RectTransform* GetViewport() const;
    /// The viewport's rectangle and the content's bounds in viewport space; false without content.
    bool ComputeBounds(Bounds& view, Bounds& contentBounds);
    /// How far the content must move to be back inside the view after moving by `delta`.
    glm::vec2 CalculateOffset(const Bounds& view, const Bounds& contentBounds,
                              glm::vec2 delta) const;
    void SetContentPosition(glm::vec2 position);
    static glm::vec2 Normalized(const Bounds& view, const Bounds& contentBounds);

    glm::vec2 velocity{0.0f};
    bool dragging = false;
    glm::vec2 pointerStart{0.0f};
    glm::vec2 contentStart{0.0f};
    bool hasPrevious = false;
    glm::vec2 previousPosition{0.0f};
    Bounds previousView, previousContent;
};

}  // namespace Engine
