/*
 * Collects the vertices a brush emits in Path's shared build lists and turns those lists into a
 * mesh. AddVertex fills them during a build and MakeMesh drains them at its end, while an optional
 * brush held here lends its tip to the brushes being built.
 */
#include "game/tools/BrushMaterial.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ResourceFields.h"
#include "game/decoration/AssetManager.h"
#include "game/decoration/Path.h"
#include "game/tools/Brush.h"

namespace Orvo {

BrushMaterial* BrushMaterial::Default() {
    Engine::GameObject* carrier = AssetManager::Instance()->BrushMaterialTemplate();
    return carrier ? carrier->GetComponent<BrushMaterial>() : nullptr;
}

void BrushMaterial::VisitFields(Engine::FieldVisitor& v) {
    Engine::VisitResourceField(v, "material", material);
    v.Field("brush", brush);
}

// Stores position and normal only, which is why MakeMesh asks for a mesh without uvs.
void BrushMaterial::AddVertex(float vx, float vy, float vz, float nx, float ny, float nz,
                              float length, float uv, Brush* current) {
    (void)length;
    (void)uv;
    (void)current;
    Path::Lists().vertices.emplace_back(vx, vy, vz);
    Path::Lists().normals.emplace_back(nx, ny, nz);
}

std::shared_ptr<Engine::Mesh> BrushMaterial::MakeMesh() {
    return MeshFromLists(false);
}

// Empties the lists it used, so the next build does not inherit old vertices or indices; uvs are
// emptied only when the mesh took them.
std::shared_ptr<Engine::Mesh> BrushMaterial::MeshFromLists(bool withUvs) {
    auto mesh = std::make_shared<Engine::Mesh>("Brush");
    mesh->SetVertices(Path::Lists().vertices);
    mesh->SetNormals(Path::Lists().normals);
    mesh->SetTriangles(std::span<const int>(Path::Lists().indices));
    if (withUvs) {
        mesh->SetUVs(Path::Lists().uvs);
        Path::Lists().uvs.clear();
    }
    Path::Lists().vertices.clear();
    Path::Lists().normals.clear();
    Path::Lists().indices.clear();
    return mesh;
}

void BrushMaterial::SetTravel(Engine::Material&, float) const {}

Brush* BrushMaterial::GetBrush() const {
    return brush.Get();
}

void BrushMaterial::SetBrush(Brush* value) {
    brush = value;
}

}  // namespace Orvo
