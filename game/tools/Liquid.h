#pragma once

#include "game/tools/Candy.h"

namespace Orvo {

/// A brush material whose texture runs over the distance travelled so far: its meshes carry
/// the distance along the path as Candy's do, and the drawing's shader divides it by the
/// travelled distance (`_FlowLength`; nothing travelled gives 0), so the texture flows as the
/// bag advances without a coordinate being rewritten.
class Liquid : public Candy {
public:
    void SetTravel(Engine::Material& drawing, float traveled) const override;
};

}  // namespace Orvo
