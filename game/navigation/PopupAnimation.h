#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Orvo {

class Popup;

/// Animates a popup in and out; the base reports both ends at once.
class PopupAnimation : public Engine::Component {
public:
    Engine::Ref<Popup> popup;

    void VisitFields(Engine::FieldVisitor& v) override { v.Field("popup", popup); }
    virtual void AnimateIn();
    virtual void AnimateOut();

protected:
    void ReportIn();
    void ReportOut();
};

/// Flies the popup from `from` to `to`, decelerating in and accelerating out.
class PopupFlyingAnimation : public PopupAnimation {
public:
    Engine::Ref<Engine::Transform> target;
    glm::vec2 from{0.0f};
    glm::vec2 to{0.0f};
    float duration = 0.5f;
    float time = 0;
    float direction = 1;
    float targetTime = 0;

    void VisitFields(Engine::FieldVisitor& v) override;
    void AnimateIn() override;
    void AnimateOut() override;
    void Update() override;

private:
    bool running = false;
};

/// Pops the popup in from nothing and shrinks it away.
class PopupPoppingAnimation : public PopupAnimation {
public:
    float duration = 0.3f;

    void VisitFields(Engine::FieldVisitor& v) override;
    void AnimateIn() override;
    void AnimateOut() override;
};

}  // namespace Orvo
