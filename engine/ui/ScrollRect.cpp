/*
 * Scrolls a content rectangle inside a viewport by changing the content's anchoredPosition.
 * ComputeBounds brings both rectangles into viewport space, and CalculateOffset tells how far the
 * content has left an edge; dragging, gliding and normalized positions build on these two.
 * OnBeginDrag records the start, OnDrag places the content from it, and LateUpdate measures the
 * speed while the drag lasts. After release LateUpdate moves the content itself, then reports
 * changes against the state saved in the previous frame.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

/// Resistance of content pulled `overStretch` past an edge of a view `viewSize` long.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) {
        return 0;
    }
    return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize *
           (overStretch < 0 ? -1.0f : 1.0f);
}

/// A critically damped spring from `current` towards `target` that arrives in about
/// `smoothTime` seconds; `speed` carries over between frames.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // The floor keeps omega finite when the time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // A polynomial approximation of exp(-x), which keeps the spring stable in long frames.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // No overshoot past the target.
    if ((target - current > 0) == (output > target)) {
        output = target;
        speed = (output - target) / dt;
    }
    return output;
}

}  // namespace

void ScrollRect::VisitFields(FieldVisitor& v) {
    v.Field("content", content);
    v.Field("viewport", viewport);
    v.Field("horizontal", horizontal);
    v.Field("vertical", vertical);
    v.Field("movementType", movementType);
    v.Field("elasticity", elasticity);
    v.Field("inertia", inertia);
    v.Field("decelerationRate", decelerationRate);
}

// Drops the drag and the speed, so the content does not glide on when enabled again.
void ScrollRect::OnDisable() {
    dragging = false;
    velocity = {0, 0};
}

RectTransform* ScrollRect::GetViewport() const {
    RectTransform* v = viewport.Get();
    return v ? v : GetComponent<RectTransform>();
}

// The matrices come first because building them refreshes the layout that GetRect then reads. The
// content's box encloses its four transformed corners, so scale and rotation count.
bool ScrollRect::ComputeBounds(Bounds& view, Bounds& bounds) {
    RectTransform* c = content.Get();
    RectTransform* v = GetViewport();
    if (!c || !v) {
        return false;
    }
    const glm::mat4 toView =
        glm::inverse(v->GetLocalToScreenMatrix()) * c->GetLocalToScreenMatrix();
    view = {v->GetRect().Min(), v->GetRect().Max()};
    const Rect& r = c->GetRect();
    const glm::vec2 corners[4] = {r.Min(), {r.x, r.y + r.height}, r.Max(), {r.x + r.width, r.y}};
    bounds.min = glm::vec2(std::numeric_limits<float>::max());
    bounds.max = glm::vec2(std::numeric_limits<float>::lowest());
    for (const glm::vec2& corner : corners) {
        const glm::vec2 p = glm::vec2(toView * glm::vec4(corner, 0.0f, 1.0f));
        bounds.min = glm::min(bounds.min, p);
        bounds.max = glm::max(bounds.max, p);
    }
    // Content smaller than the view counts as view-sized, placed by its pivot.
    const glm::vec2 excess = glm::max(view.Size() - bounds.Size(), glm::vec2(0.0f));
    // A content 100 high in a view of 300 with pivot y 1 has an excess of 200: the bottom drops by
    // 200 and the top stays.
    bounds.min -= excess * c->pivot;
    bounds.max += excess * (glm::vec2(1.0f) - c->pivot);
    return true;
}

glm::vec2 ScrollRect::CalculateOffset(const Bounds& view, const Bounds& b, glm::vec2 delta) const {
    glm::vec2 offset{0.0f};
    if (movementType == MovementType::Unrestricted) {
        return offset;
    }
    // With the view from 0 to 300 and content from -50 to 550, a delta of 80 puts the left edge at
    // 30, so offset.x is -30. ComputeBounds makes the content at least view-sized, so a gap opens
    // on one side of an axis at a time.
    const glm::vec2 min = b.min + delta, max = b.max + delta;
    if (horizontal) {
        if (min.x > view.min.x) {
            offset.x = view.min.x - min.x;
        } else if (max.x < view.max.x) {
            offset.x = view.max.x - max.x;
        }
    }
    if (vertical) {
        if (max.y < view.max.y) {
            offset.y = view.max.y - max.y;
        } else if (min.y > view.min.y) {
            offset.y = view.min.y - min.y;
        }
    }
    return offset;
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
    RectTransform* c = content.Get();
    // A locked axis keeps its present position, whichever caller asks for the move.
    if (!horizontal) {
        position.x = c->anchoredPosition.x;
    }
    if (!vertical) {
        position.y = c->anchoredPosition.y;
    }
    c->anchoredPosition = position;
}

glm::vec2 ScrollRect::Normalized(const Bounds& view, const Bounds& b) {
    glm::vec2 n;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = b.Size()[axis] - view.Size()[axis];
        // A content of 500 starting at -150 in a view of 300 from 0 hides 200 and gives 150 / 200
        // = 0.75. Content pulled past an edge gives values outside 0 to 1. With nothing hidden the
        // division is skipped and the result is 0 or 1.
        n[axis] = hidden > 0.001f ? (view.min[axis] - b.min[axis]) / hidden
                                  : (view.min[axis] > b.min[axis] ? 1.0f : 0.0f);
    }
    return n;
}

glm::vec2 ScrollRect::GetNormalizedPosition() {
    Bounds view, b;
    return ComputeBounds(view, b) ? Normalized(view, b) : glm::vec2(0.0f);
}

void ScrollRect::SetNormalizedPosition(glm::vec2 target) {
    Bounds view, b;
    if (!ComputeBounds(view, b)) {
        return;
    }
    const glm::vec2 hidden = b.Size() - view.Size();
    // Normalized solved for the content's lower corner: 0.75 of 200 hidden puts it 150 below the
    // view's. The target is not clamped, and the velocity keeps running.
    const glm::vec2 delta = view.min - target * hidden - b.min;
    SetContentPosition(content->anchoredPosition + delta);
}

void ScrollRect::OnBeginDrag(glm::vec2 screenPoint) {
    RectTransform* v = GetViewport();
    if (!content || !v) {
        return;
    }
    dragging = true;
    // The start is kept in viewport space, so OnDrag can derive each position from the whole
    // finger movement instead of adding up steps that edges have already altered.
    pointerStart = v->ScreenToLocal(screenPoint);
    contentStart = content->anchoredPosition;
}

void ScrollRect::OnDrag(glm::vec2 screenPoint) {
    Bounds view, b;
    if (!dragging || !ComputeBounds(view, b)) {
        return;
    }
    const glm::vec2 current = content->anchoredPosition;
    glm::vec2 position = contentStart + (GetViewport()->ScreenToLocal(screenPoint) - pointerStart);
    const glm::vec2 offset = CalculateOffset(view, b, position - current);
    // This brings the content exactly back to the edge, which is the final place for Clamped
    // movement.
    position += offset;
    if (movementType == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0) {
                // Elastic content goes past the edge again by the damped amount: a finger 100 too
                // far in a view of 200 shows a gap of about 43.
                position[axis] -= RubberDelta(offset[axis], view.Size()[axis]);
            }
        }
    }
    SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
    Bounds view, b;
    const float dt = Time::unscaledDeltaTime();
    // A zero time step would divide by zero in the speed calculations below.
    if (!ComputeBounds(view, b) || dt <= 0) {
        return;
    }
    const glm::vec2 current = content->anchoredPosition;
    glm::vec2 offset = CalculateOffset(view, b, {0, 0});
    if (!dragging && (offset != glm::vec2(0.0f) || velocity != glm::vec2(0.0f))) {
        glm::vec2 position = current;
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity[axis];
                // The spring starts with the glide's speed, so content that runs over an edge
                // slows and returns without a jolt.
                position[axis] =
                    SmoothDamp(current[axis], current[axis] + offset[axis], speed, elasticity, dt);
                velocity[axis] = std::abs(speed) < 1 ? 0 : speed;
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.135, a speed of 1000 falls to 135.
                velocity[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity[axis]) < 1) {
                    velocity[axis] = 0;
                }
                position[axis] += velocity[axis] * dt;
            } else {
                velocity[axis] = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            position += CalculateOffset(view, b, position - current);
        }
        SetContentPosition(position);
    }
    if (dragging && inertia) {
        const glm::vec2 moved =
            (content->anchoredPosition - (hasPrevious ? previousPosition : current)) / dt;
        // Blends towards the measured speed, by about a sixth per frame at 60 frames per second,
        // so one uneven frame hardly changes the glide after release. From 0.1 seconds up the
        // measured speed is taken whole.
        velocity += (moved - velocity) * std::min(1.0f, dt * 10);
    }
    const glm::vec2 now = content->anchoredPosition;
    // The bounds were measured before the move above, so they are shifted along with the content.
    b.min += now - current;
    b.max += now - current;
    // The first pass only records a baseline. Later a resized view or content is reported as well
    // as a move.
    if (hasPrevious &&
        (now != previousPosition || !(view == previousView) || !(b == previousContent))) {
        onValueChanged.Invoke(Normalized(view, b));
    }
    hasPrevious = true;
    previousPosition = now;
    previousView = view;
    previousContent = b;
}

}  // namespace Engine
