#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Collider;
class GameObject;
}  // namespace Engine

namespace Orvo {

class TriggerAnimator;

/// A key lying on a path; the drawing bag picks it up and it flies into the key counter.
class Key final : public Engine::Component {
public:
    Engine::Ref<TriggerAnimator> animator;
    /// The pick-up effect, switched off until the pick-up.
    Engine::Ref<Engine::GameObject> effect;

    Key() = default;

    void VisitFields(Engine::FieldVisitor& v) override;
    void OnTriggerEnter(Engine::Collider* other) override;

    /// The pick-up: effect, count, and the flight to the key counter.
    void Collect();

    bool Collected() const { return collected; }

private:
    bool collected = false;
};

}  // namespace Orvo
