/*
 * Turns anchors, pivot, offset and size into a rectangle and a Transform position, and converts
 * points between that rectangle and the screen. The screen queries first run RefreshLayout, which
 * climbs to the topmost rectangle or a root canvas and lays out downwards from there, so each
 * ApplyLayout reads an up-to-date parent. Positions count from the parent's pivot, because every
 * rectangle is stored with its own pivot at the origin.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void RectTransform::VisitFields(FieldVisitor& v) {
    v.Field("anchorMin", anchorMin);
    v.Field("anchorMax", anchorMax);
    v.Field("pivot", pivot);
    v.Field("anchoredPosition", anchoredPosition);
    v.Field("sizeDelta", sizeDelta);
}

void RectTransform::ApplyLayout(const Rect& parentRect) {
    Transform* t = GetTransform();
    // Folds a move made by hand since the last layout into the offset: if 50 was written and x is
    // now 60, anchoredPosition.x grows by 10. The first layout has nothing to compare with and
    // overwrites the position.
    if (hasWrittenPosition) {
        anchoredPosition += glm::vec2(t->localPosition) - writtenPosition;
    }
    const glm::vec2 anchorLow = parentRect.Min() + anchorMin * parentRect.Size();
    const glm::vec2 anchorHigh = parentRect.Min() + anchorMax * parentRect.Size();
    // Equal anchors leave sizeDelta as the whole size; anchors 0 and 1 in a parent 800 wide with
    // sizeDelta -20 give 780.
    const glm::vec2 size = anchorHigh - anchorLow + sizeDelta;
    const glm::vec2 position = anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition;
    rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    t->localPosition.x = position.x;
    t->localPosition.y = position.y;
    writtenPosition = position;
    hasWrittenPosition = true;
}

void RectTransform::RefreshLayout() {
    if (Canvas* canvas = GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) {
        canvas->ApplyScreen();
        return;
    }
    if (RectTransform* parent = GetParentRect()) {
        parent->RefreshLayout();
        ApplyLayout(parent->rect);
    } else {
        // Against an empty rectangle the anchors have no effect: the size is sizeDelta and the
        // position anchoredPosition.
        ApplyLayout(Rect{});
    }
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    // Insets 10 left and 30 right in a width of 200 give -40, so 160 remains.
    sizeDelta = {-(left + right), -(bottom + top)};
    // The pivot sits at its fraction of the inset rectangle.
    anchoredPosition = {left * (1 - pivot.x) - right * pivot.x,
                        bottom * (1 - pivot.y) - top * pivot.y};
}

void RectTransform::Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

glm::mat4 RectTransform::GetLocalToScreenMatrix() {
    RefreshLayout();
    return GetTransform()->GetLocalToWorldMatrix();
}

void RectTransform::GetScreenCorners(glm::vec2 out[4]) {
    const glm::mat4 m = GetLocalToScreenMatrix();
    const glm::vec2 local[4] = {
        rect.Min(), {rect.x, rect.y + rect.height}, rect.Max(), {rect.x + rect.width, rect.y}};
    for (int i = 0; i < 4; ++i) {
        out[i] = glm::vec2(m * glm::vec4(local[i], 0.0f, 1.0f));
    }
}

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 screenPoint) {
    const glm::mat4 inverse = glm::inverse(GetLocalToScreenMatrix());
    return glm::vec2(inverse * glm::vec4(screenPoint, 0.0f, 1.0f));
}

RectTransform* RectTransform::GetParentRect() const {
    for (GameObject* o = GetGameObject()->GetParent(); o; o = o->GetParent()) {
        if (auto* rt = o->GetComponent<RectTransform>()) {
            return rt;
        }
    }
    return nullptr;
}

RectTransform* RectTransform::CreateChild(GameObject* parent, std::string name) {
    GameObject* go = SceneRuntime::Current().CreateObject(std::move(name), parent);
    return go->AddComponent<RectTransform>();
}

}  // namespace Engine
