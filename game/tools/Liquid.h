#pragma once

#include "game/tools/BrushMaterial.h"

namespace Orvo {

/// A brush material whose first texture coordinate is the distance along the path over the
/// distance travelled so far (0 when nothing has been travelled yet).
class Liquid : public BrushMaterial {
public:
    void AddVertex(float vx, float vy, float vz, float nx, float ny, float nz, float length,
                   float uv, Brush* brush) override;
    std::shared_ptr<Engine::Mesh> MakeMesh() override;
    bool DependsOnTravel() const override { return true; }
    void Retravel(glm::vec2* texcoords, size_t count, const float* ringLengths, int ringSize,
                  Brush* brush) const override;

    /// The first texture coordinate of a ring at `length` when `traveled` has been travelled.
    static float Coordinate(float length, float traveled);
};

}  // namespace Orvo
