#include "game/tools/Liquid.h"

#include "game/decoration/Path.h"
#include "game/tools/Brush.h"

namespace Orvo {

void Liquid::AddVertex(float vx, float vy, float vz, float nx, float ny, float nz, float length,
                       float uv, Brush* current) {
    Path::vertices.emplace_back(vx, vy, vz);
    Path::normals.emplace_back(nx, ny, nz);
    Path::uvs.emplace_back(
        Coordinate(length, current && current->GetPath() ? current->GetPath()->GetTraveledDistance()
                                                         : 0.0f),
        uv);
}

std::shared_ptr<Engine::Mesh> Liquid::MakeMesh() {
    return MeshFromLists(true);
}

void Liquid::Retravel(glm::vec2* texcoords, size_t count, const float* ringLengths, int ringSize,
                      Brush* current) const {
    const float traveled =
        current && current->GetPath() ? current->GetPath()->GetTraveledDistance() : 0.0f;
    for (size_t i = 0; i < count; ++i) {
        texcoords[i].x = Coordinate(ringLengths[i / static_cast<size_t>(ringSize)], traveled);
    }
}

float Liquid::Coordinate(float length, float traveled) {
    // Nothing travelled (a preview starts from a reset path, academy strokes never travel):
    // 0 keeps the coordinate finite for the shader.
    return traveled > 0 ? length / traveled : 0.0f;
}

}  // namespace Orvo
