/*
 * Follows each finger from touch to release and turns it into presses, clicks and scroll drags.
 * Process matches touches to pointers by finger id, then passes them to Begin, Move or End. A
 * pointer is in one of three modes: the control follows the finger, a scroll view is dragged, or
 * the press is still a possible click. Controls and scroll views are held through Ref and looked
 * up again at each use, as listeners may destroy them in between.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

namespace Engine {

// An enabled control that is not interactable is still returned, so it absorbs the touch instead
// of passing it to a control further up.
Selectable* EventSystem::FindSelectable(GameObject* object) {
    for (GameObject* o = object; o; o = o->GetParent()) {
        if (auto* s = o->GetComponent<Selectable>(); s && s->IsActiveAndEnabled()) {
            return s;
        }
    }
    return nullptr;
}

ScrollRect* EventSystem::FindScrollRect(GameObject* object) {
    for (GameObject* o = object; o; o = o->GetParent()) {
        if (auto* s = o->GetComponent<ScrollRect>(); s && s->IsActiveAndEnabled()) {
            return s;
        }
    }
    return nullptr;
}

float EventSystem::DragThresholdPixels() const {
    // On a screen 540 pixels wide this gives 10 * 540 / 1080 = 5 pixels.
    return DRAG_THRESHOLD * Canvas::GetScreenSize().x / Canvas::REFERENCE_WIDTH;
}

void EventSystem::Process() {
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.empty() && pointers.empty()) {
        return;
    }
    // Must come before the loop, whose hit tests use these targets.
    ui.UpdateRaycastTargets();
    for (Pointer& p : pointers) {
        p.seen = false;
    }
    for (const Touch& touch : touches) {
        auto it = std::find_if(pointers.begin(), pointers.end(),
                               [&](const Pointer& p) { return p.fingerId == touch.fingerId; });
        // A touch that began and ended between two frames is still a tap.
        Pointer& p = it != pointers.end() ? *it : Begin(touch);
        p.seen = true;
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            End(p, touch.position, touch.phase == TouchPhase::Canceled);
        } else if (touch.phase != TouchPhase::Began) {
            Move(p, touch);
        }
    }
    // Fingers that vanished without an end (input reset) are canceled.
    for (Pointer& p : pointers) {
        if (!p.seen && !p.ended) {
            End(p, p.start, true);
        }
    }
    std::erase_if(pointers, [](const Pointer& p) { return p.ended; });
}

EventSystem::Pointer& EventSystem::Begin(const Touch& touch) {
    Pointer p;
    p.fingerId = touch.fingerId;
    p.start = touch.position;
    GameObject* hit = ui.FindRaycastTarget(touch.position);
    Selectable* press = FindSelectable(hit);
    ScrollRect* drag = FindScrollRect(hit);
    p.press = press;
    p.drag = drag;
    if (press && press->IsInteractable()) {
        press->SetPressed(true);
        p.follows = press->OnPointerDown(touch.position);
    }
    if (drag) {
        drag->OnPointerDown();
    }
    // The returned reference lasts only until the next push_back, so Process uses it within one
    // iteration.
    pointers.push_back(p);
    return pointers.back();
}

void EventSystem::Move(Pointer& p, const Touch& touch) {
    if (p.follows) {
        if (Selectable* press = p.press.Get(); press && press->IsInteractable()) {
            press->OnDrag(touch.position);
        }
        return;
    }
    ScrollRect* drag = p.drag.Get();
    // Distance is measured from the start of the touch, so slow movement adds up to a drag too.
    if (!p.dragging && drag && glm::length(touch.position - p.start) >= DragThresholdPixels()) {
        p.dragging = true;
        p.clickable = false;
        if (Selectable* press = p.press.Get()) {
            press->SetPressed(false);
        }
        // The drag begins at the original touch point, so the distance covered before the
        // threshold is not lost.
        drag->OnBeginDrag(p.start);
    }
    if (p.dragging) {
        if (drag) {
            drag->OnDrag(touch.position);
        }
        return;
    }
    // The press shows only while the finger is over the control it started on.
    if (Selectable* press = p.press.Get()) {
        const bool over = FindSelectable(ui.FindRaycastTarget(touch.position)) == press;
        press->SetPressed(over && press->IsInteractable());
    }
}

// The last position is delivered before the drag or press is closed, unless the touch was
// canceled.
void EventSystem::End(Pointer& p, glm::vec2 position, bool canceled) {
    if (ScrollRect* drag = p.drag.Get(); drag && p.dragging) {
        if (!canceled) {
            drag->OnDrag(position);
        }
        drag->OnEndDrag();
    }
    if (Selectable* press = p.press.Get()) {
        if (p.follows && !canceled && press->IsInteractable()) {
            press->OnDrag(position);
        }
        press->SetPressed(false);
        // Dragging never turns back into a click, even if the finger returns to the control.
        const bool released = !canceled && p.clickable && !p.dragging;
        if (released && press->IsInteractable() &&
            FindSelectable(ui.FindRaycastTarget(position)) == press) {
            press->OnClick();
        }
    }
    // Only marks the pointer; Process erases it after its loops, so their references and iterators
    // stay valid.
    p.ended = true;
}

}  // namespace Engine
