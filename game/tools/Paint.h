#pragma once

#include "game/tools/BrushMaterial.h"

namespace Orvo {

/// A brush material like Candy that lifts the decoration 0.05 towards the viewer.
class Paint : public BrushMaterial {
public:
    void AddVertex(float vx, float vy, float vz, float nx, float ny, float nz, float length,
                   float uv, Brush* brush) override;
    std::shared_ptr<Engine::Mesh> MakeMesh() override;
    bool HasUvs() const override { return true; }
};

}  // namespace Orvo
