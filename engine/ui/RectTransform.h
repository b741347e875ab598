#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include <string>

#include "engine/core/Component.h"

namespace Engine {

class GameObject;

/// An axis-aligned rectangle in interface units.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(glm::vec2 p) const {
        return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

/// The 2D layout of an interface object: a rectangle placed inside the parent's rectangle by
/// anchors (fractions of the parent), a pivot (fraction of itself), the pivot's offset from
/// the anchors and the size beyond the anchors' span. The layout writes the x and y of the
/// object's Transform localPosition; moving that localPosition by hand moves
/// anchoredPosition by the same amount at the next layout.
class RectTransform final : public Component {
public:
    RectTransform() = default;

    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f, 0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    void VisitFields(FieldVisitor& v) override;

    /// The rectangle in the object's own space (origin at the pivot), as of the last layout.
    const Rect& GetRect() const { return rect; }
    /// Places the rectangle inside the parent's rectangle (given in the parent's space).
    void ApplyLayout(const Rect& parentRect);
    /// Lays out this object and its ancestors now, for queries outside the interface pass.
    void RefreshLayout();

    /// Stretches over the parent's whole rectangle, with the given insets.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    /// Anchors at one point of the parent with a fixed size.
    void Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);

    /// Object space to screen pixels, after a fresh layout of this object and its ancestors.
    glm::mat4 GetLocalToScreenMatrix();
    /// The corners in screen pixels: bottom-left, top-left, top-right, bottom-right.
    void GetScreenCorners(glm::vec2 out[4]);
    /// A screen point in this object's space.
    glm::vec2 ScreenToLocal(glm::vec2 screenPoint);

    /// The RectTransform of the nearest ancestor that has one.
    RectTransform* GetParentRect() const;
    /// A new object with a RectTransform under `parent`.
    static RectTransform* CreateChild(GameObject* parent, std::string name);

private:
    friend class Canvas;

    Rect rect;
    glm::vec2 writtenPosition{0.0f};
    bool hasWrittenPosition = false;
};

}  // namespace Engine
