#pragma once

#include "engine/tween/Sequence.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Orvo {

/// The slow endless sway of a tool at rest (the piping bag, the sprinkles hand).
class IdleShake {
public:
    /// Starts a 100 s position shake (0.1) joined with a rotation shake (2°), vibrato 1,
    /// randomness 90, no fade-out, looping for ever.
    static Engine::Sequence Start(Engine::Transform* t);
};

}  // namespace Orvo
