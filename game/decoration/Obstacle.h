#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"

namespace Orvo {

/// A moving prop that pulls the piping bag back when the bag touches it.
class Obstacle final : public Engine::Component {
public:
    Engine::Ref<Engine::Collider> collider;
    Engine::Ref<Engine::MeshRenderer> meshRenderer;

    Obstacle() = default;

    void VisitFields(Engine::FieldVisitor& v) override;
    /// Remembers the material colour that every flash returns to.
    void Awake() override;
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnDestroy() override;

    /// Flashes red and back to the colour it was created with.
    void Hit();

    Engine::Collider* Collider() const { return collider.Get(); }
    const Engine::Color& BaseColor() const { return color; }

    /// The flash colour.
    static constexpr Engine::Color HIT_COLOR{255 / 255.0f, 86 / 255.0f, 97 / 255.0f, 1};

private:
    Engine::Color color;
    Engine::Tween tweener;
};

}  // namespace Orvo
