/*
 * Stores vertices with z lowered by 0.05, so 0 becomes -0.05, and (length, uv) as texture
 * coordinate; normals are kept as given.
 */
#include "game/tools/Paint.h"

#include "game/decoration/Path.h"

namespace Orvo {

void Paint::AddVertex(float vx, float vy, float vz, float nx, float ny, float nz, float length,
                      float uv, Brush*) {
    Path::Lists().vertices.emplace_back(vx, vy, vz - 0.05f);
    Path::Lists().normals.emplace_back(nx, ny, nz);
    Path::Lists().uvs.emplace_back(length, uv);
}

std::shared_ptr<Engine::Mesh> Paint::MakeMesh() {
    return MeshFromLists(true);
}

}  // namespace Orvo
