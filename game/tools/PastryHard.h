#pragma once

#include "engine/core/Ref.h"
#include "game/tools/PastrySkin.h"

namespace Engine {
class Rigidbody;
}  // namespace Engine

namespace Orvo {

/// A rigid piping bag: one physics body that drops as a whole when the level is lost and is
/// held and brought home again when the next path begins.
class PastryHard : public PastrySkin {
public:
    void VisitFields(Engine::FieldVisitor& v) override;

    /// Switches every collider of the skin on and lets the body fall under gravity.
    void Fall() override;
    /// Switches the sphere colliders off, holds the body and tweens it home in 0.3 s.
    void Begin() override;

    /// The physics body of the bag.
    Engine::Rigidbody* GetRigidbody() const;

private:
    Engine::Ref<Engine::Rigidbody> rigidbody;
};

}  // namespace Orvo
