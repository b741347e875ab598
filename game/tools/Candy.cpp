/*
 * Fills the shared build lists with (length, uv) as texture coordinate, one per vertex so the
 * lists stay parallel, and makes meshes that carry it.
 */
#include "game/tools/Candy.h"

#include "game/decoration/Path.h"

namespace Orvo {

void Candy::AddVertex(float vx, float vy, float vz, float nx, float ny, float nz, float length,
                      float uv, Brush*) {
    Path::Lists().vertices.emplace_back(vx, vy, vz);
    Path::Lists().normals.emplace_back(nx, ny, nz);
    Path::Lists().uvs.emplace_back(length, uv);
}

std::shared_ptr<Engine::Mesh> Candy::MakeMesh() {
    return MeshFromLists(true);
}

}  // namespace Orvo
