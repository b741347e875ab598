/*
 * Supplies popup animations that end by reporting to the scene manager, whose running request
 * waits for the report. The base reports immediately, the flying variant moves its target by hand
 * in Update, and the popping variant scales with a tween. For a flight, AnimateIn and AnimateOut
 * set time, direction and end value; Update then does the movement and reports.
 */
#include "game/navigation/PopupAnimation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/navigation/Popup.h"
#include "game/navigation/SceneManager.h"

namespace Orvo {

void PopupAnimation::AnimateIn() {
    ReportIn();
}
void PopupAnimation::AnimateOut() {
    ReportOut();
}
void PopupAnimation::ReportIn() {
    SceneManager::Instance()->OnSceneAnimatedIn(popup.Get());
}
void PopupAnimation::ReportOut() {
    SceneManager::Instance()->OnSceneAnimatedOut(popup.Get());
}

void PopupFlyingAnimation::VisitFields(Engine::FieldVisitor& v) {
    PopupAnimation::VisitFields(v);
    v.Field("target", target);
    v.Field("from", from);
    v.Field("to", to);
    v.Field("duration", duration);
}

void PopupFlyingAnimation::AnimateIn() {
    // With no target or no positive duration there is nothing to move, and Update divides by the
    // duration, so the end is reported at once.
    if (!target || duration <= 0) {
        ReportIn();
        return;
    }
    GetTransform()->localPosition = glm::vec3(from, GetTransform()->localPosition.z);
    time = 0;
    direction = 1;
    targetTime = duration;
    running = true;
}

void PopupFlyingAnimation::AnimateOut() {
    if (!target || duration <= 0) {
        ReportOut();
        return;
    }
    GetTransform()->localPosition = glm::vec3(to, GetTransform()->localPosition.z);
    direction = -1;
    targetTime = 0;
    time = duration;
    running = true;
}

void PopupFlyingAnimation::Update() {
    if (!running) {
        return;
    }
    time += Engine::Time::smoothDeltaTime() * direction;
    const bool finished = direction > 0 ? time > duration : time < 0;
    if (finished) {
        // Land exactly on the end: time = duration gives b = 0 and p = to, while time = 0 gives b
        // = 1 and p = from.
        time = targetTime;
    }
    // The squared remainder eases the motion: halfway through, b = 0.5 and b * b = 0.25, so p is
    // already three quarters of the way to `to`.
    const float b = 1 - time / duration;
    const glm::vec2 p = to + (from - to) * (b * b);
    Engine::Transform* t = target.Get();
    if (t) {
        t->localPosition = glm::vec3(p, t->localPosition.z);
    }
    if (finished) {
        running = false;
        if (direction > 0) {
            ReportIn();
        } else {
            ReportOut();
        }
    }
}

void PopupPoppingAnimation::VisitFields(Engine::FieldVisitor& v) {
    PopupAnimation::VisitFields(v);
    v.Field("duration", duration);
}

void PopupPoppingAnimation::AnimateIn() {
    GetTransform()->localScale = glm::vec3(0.0f);
    // The component may be gone when the tween ends, so the callback checks a Ref before
    // reporting.
    Engine::Ref<PopupPoppingAnimation> self(this);
    Engine::TransformTweens::Scale(GetTransform(), 1.0f, duration)
        .SetEase(Engine::Ease::OutBack)
        .OnComplete([self] {
            if (self) {
                self->ReportIn();
            }
        });
}

void PopupPoppingAnimation::AnimateOut() {
    GetTransform()->localScale = glm::vec3(1.0f);
    Engine::Ref<PopupPoppingAnimation> self(this);
    Engine::TransformTweens::Scale(GetTransform(), 0.0f, duration)
        .SetEase(Engine::Ease::InBack)
        .OnComplete([self] {
            if (self) {
                self->ReportOut();
            }
        });
}

}  // namespace Orvo
