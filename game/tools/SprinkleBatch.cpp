/*
 * Merges copies of small template meshes into one growing mesh per source material. Begin looks up
 * the templates' meshes and works out how much room a new part needs; Add then bakes one placed
 * and tinted copy into the part that PartFor finds or makes. Parts are made on first use, so a
 * material that is never drawn gets no object. Begin has to come first, because Add does nothing
 * without a group and its sources.
 */
#include "game/tools/SprinkleBatch.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/tools/ShapeMesh.h"

namespace Orvo {
namespace {

// Room for a first academy stroke, whose length is not known ahead.
constexpr size_t STROKE_SPRINKLES = 160;

std::shared_ptr<Engine::Mesh> TemplateMesh(const Engine::MeshRenderer& templ) {
    const Engine::MeshFilter* filter = templ.GetComponent<Engine::MeshFilter>();
    if (filter && filter->GetMesh()) {
        return filter->GetMesh();
    }
    // A template that was never switched on has not built its shape yet.
    const ShapeMesh* shape = templ.GetComponent<ShapeMesh>();
    return shape ? shape->GetMesh() : nullptr;
}

// Reserving the exact need on each small append could reallocate every time, so growth adds half
// again: with 90 held, 20 more and a capacity of 100, the need is 110 and 165 is reserved.
template <class T>
void Reserve(std::vector<T>& list, size_t more) {
    const size_t n = list.size() + more;
    if (list.capacity() < n) {
        list.reserve(n + n / 2);
    }
}

// Room for `vertices` more vertices and `indices` more indices, with some to spare.
void Room(Engine::Mesh& mesh, size_t vertices, size_t indices) {
    Reserve(mesh.vertices, vertices);
    Reserve(mesh.normals, vertices);
    Reserve(mesh.colors, vertices);
    Reserve(mesh.indices, indices);
}

}  // namespace

void SprinkleBatch::Begin(Engine::GameObject* groupObject, size_t expectedSprinkles,
                          std::span<const Engine::Ref<Engine::MeshRenderer>> templates) {
    group = groupObject;
    // Drops the record of the previous group's parts without destroying their objects, which are
    // children of that group.
    parts.clear();
    sources.clear();
    size_t mostVertices = 0;
    size_t mostIndices = 0;
    for (const Engine::Ref<Engine::MeshRenderer>& templ : templates) {
        std::shared_ptr<Engine::Mesh> mesh = templ ? TemplateMesh(*templ) : nullptr;
        if (mesh) {
            mostVertices = std::max(mostVertices, mesh->vertices.size());
            mostIndices = std::max(mostIndices, mesh->indices.size());
        }
        // A template without a mesh still takes a slot, so an index into sources equals the index
        // into the caller's templates.
        sources.push_back(Source{templ, std::move(mesh)});
    }
    const size_t expected = expectedSprinkles > 0 ? expectedSprinkles : STROKE_SPRINKLES;
    // The two maxima may come from different templates. For 160 sprinkles and maxima of 24
    // vertices and 36 indices, a part starts with room for 3840 and 5760.
    roomVertices = expected * mostVertices;
    roomIndices = expected * mostIndices;
}

void SprinkleBatch::Add(size_t templateIndex, const glm::mat4& local, const Engine::Color& color) {
    const Source* found = templateIndex < sources.size() ? &sources[templateIndex] : nullptr;
    const Engine::MeshRenderer* templ = found ? found->templ.Get() : nullptr;
    Part* part = templ && found->mesh && group ? PartFor(*templ) : nullptr;
    if (!part) {
        return;
    }
    const Engine::Mesh* source = found->mesh.get();
    Engine::Mesh& mesh = *part->mesh;
    Room(mesh, source->vertices.size(), source->indices.size());
    // Both sizes are read before anything is appended: they are the offset for the template's
    // indices and the start of the changed tail.
    const size_t firstVertex = mesh.vertices.size();
    const size_t firstIndex = mesh.indices.size();
    // What the renderer does with an object's matrix, done once here.
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(local));
    const glm::vec4 tint = color.ToVec4();
    for (size_t i = 0; i < source->vertices.size(); ++i) {
        mesh.vertices.emplace_back(local * glm::vec4(source->vertices[i], 1.0f));
        mesh.normals.push_back(i < source->normals.size() ? normalMatrix * source->normals[i]
                                                          : glm::vec3(0.0f));
        mesh.colors.push_back(i < source->colors.size() ? tint * source->colors[i] : tint);
    }
    for (uint32_t index : source->indices) {
        // Template indices count from the template's own first vertex, so with 48 vertices already
        // in the part, index 2 becomes 50.
        mesh.indices.push_back(static_cast<uint32_t>(firstVertex) + index);
    }
    mesh.MarkTailChanged({firstVertex, firstVertex, SIZE_MAX, firstVertex, firstIndex});
}

SprinkleBatch::Part* SprinkleBatch::PartFor(const Engine::MeshRenderer& templ) {
    // The key is the template's material, not the white copy the part renders with, so later
    // sprinkles of that material find the same part. Templates without a material share the null
    // key.
    const Engine::Material* material = templ.GetMaterial().get();
    auto found = std::find_if(parts.begin(), parts.end(),
                              [material](const Part& p) { return p.material == material; });
    if (found != parts.end()) {
        return &*found;
    }
    Engine::GameObject* copy = Engine::Instantiate(*templ.GetGameObject(), group.Get());
    copy->SetName("sprinkles batch");
    copy->SetActive(true);
    Engine::Transform* t = copy->GetTransform();
    // Add bakes vertices in the group's frame, so the part needs an identity transform; the
    // placement copied from the template would move them a second time.
    t->localPosition = glm::vec3(0.0f);
    t->localRotation = glm::quat(1, 0, 0, 0);
    t->localScale = glm::vec3(1.0f);
    auto mesh = std::make_shared<Engine::Mesh>("Sprinkles");
    Room(*mesh, roomVertices, roomIndices);
    if (Engine::MeshFilter* filter = copy->GetComponent<Engine::MeshFilter>()) {
        filter->SetMesh(mesh);
    }
    Engine::MeshRenderer* renderer = copy->GetComponent<Engine::MeshRenderer>();
    if (renderer && material) {
        // The tint is in the vertex colours, which the shaders multiply by the main colour.
        auto own = std::make_shared<Engine::Material>(*material);
        own->SetColor(Engine::Color{1, 1, 1, 1});
        renderer->SetMaterial(std::move(own));
    }
    parts.push_back(Part{material, std::move(mesh)});
    // This points into the vector and holds only until another part is added, so callers must use
    // it at once, as Add does.
    return &parts.back();
}

}  // namespace Orvo
