/*
 * Tracks enabled canvases in shared state and fits a canvas over the screen. Enabling and
 * disabling maintain the list and its ordering numbers. ApplyScreen builds on GetScaleFactor and
 * GetSize, so the screen size must be set before it runs.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Canvas::VisitFields(FieldVisitor& v) {
    v.Field("referenceWidth", referenceWidth);
    v.Field("sortOrder", sortOrder);
}

void Canvas::Awake() {
    // Children lay out inside the canvas's rectangle, so it always has one.
    if (!GetComponent<RectTransform>()) {
        GetGameObject()->AddComponent<RectTransform>();
    }
}

void Canvas::OnEnable() {
    // Each enable takes a new number, so re-enabling moves a canvas above others of equal
    // sortOrder.
    enableSequence = canvases->nextSequence++;
    canvases->enabled.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(canvases->enabled, this);
}

// Falls back to 1 for a non-positive width, which keeps GetSize from dividing by zero.
float Canvas::GetScaleFactor() const {
    return referenceWidth > 0 && canvases->screenSize.x > 0
               ? canvases->screenSize.x / referenceWidth
               : 1.0f;
}

// A 540x1200 screen with referenceWidth 1080 has scale 0.5, giving 1080x2400 units.
glm::vec2 Canvas::GetSize() const {
    const float scale = GetScaleFactor();
    return {canvases->screenSize.x / scale, canvases->screenSize.y / scale};
}

bool Canvas::IsRootCanvas() const {
    for (const GameObject* o = GetGameObject()->GetParent(); o; o = o->GetParent()) {
        if (o->GetComponent<Canvas>()) {
            return false;
        }
    }
    return true;
}

void Canvas::ApplyScreen() {
    const float scale = GetScaleFactor();
    const glm::vec2 size = GetSize();
    Transform* t = GetTransform();
    t->localPosition = {canvases->screenSize.x * 0.5f, canvases->screenSize.y * 0.5f, 0.0f};
    t->localRotation = glm::quat(1, 0, 0, 0);
    t->localScale = {scale, scale, 1.0f};
    if (auto* rt = GetComponent<RectTransform>()) {
        rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
        rt->anchoredPosition = {0, 0};
        rt->sizeDelta = size;
        // Measured from the central pivot: 1080x2400 starts at (-540, -1200).
        rt->rect = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
        rt->hasWrittenPosition = false;
    }
}

}  // namespace Engine
