#pragma once

#include "game/tools/BrushMaterial.h"

namespace Orvo {

/// A brush material whose first texture coordinate is the distance along the path.
class Candy : public BrushMaterial {
public:
    void AddVertex(float vx, float vy, float vz, float nx, float ny, float nz, float length,
                   float uv, Brush* brush) override;
    std::shared_ptr<Engine::Mesh> MakeMesh() override;
    bool HasUvs() const override { return true; }
};

}  // namespace Orvo
