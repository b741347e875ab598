#pragma once

#include <glm/mat4x4.hpp>

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
class Material;
class Mesh;
class MeshRenderer;
}  // namespace Engine

namespace Orvo {

/// The strewn sprinkles of one path drawn as one mesh per template material, so a path costs a
/// draw call or two however many sprinkles it holds. Each new sprinkle's template vertices are
/// moved into the group's frame, tinted through their vertex colours (the part's material keeps
/// a white main colour) and appended; room is made ahead for the sprinkles the path will hold,
/// so strewing allocates nothing in a steady frame. The templates' meshes are held for the
/// path, so a shape that only the batch uses is built once, not for every sprinkle.
///
/// A part is a copy of the first template that used its material (its layer and shadow flags
/// with it) holding the growing mesh; it is a child of the group and goes with it.
class SprinkleBatch {
public:
    /// Starts a new group strewn from `templates`; each part is made with room for `expected`
    /// sprinkles of the largest template, whichever of them are drawn.
    void Begin(Engine::GameObject* group, size_t expected,
               std::span<const Engine::Ref<Engine::MeshRenderer>> templates);
    /// Appends one copy of template `templateIndex`'s mesh placed by `local` (its matrix in the
    /// group) and tinted by `color`. Nothing without a group or a mesh for that template.
    void Add(size_t templateIndex, const glm::mat4& local, const Engine::Color& color);

private:
    struct Part {
        const Engine::Material* material = nullptr;
        std::shared_ptr<Engine::Mesh> mesh;
    };

    struct Source {
        Engine::Ref<Engine::MeshRenderer> templ;
        std::shared_ptr<Engine::Mesh> mesh;
    };

    Part* PartFor(const Engine::MeshRenderer& templ);

    Engine::Ref<Engine::GameObject> group;
    /// Vertices and indices to make room for in a new part.
    size_t roomVertices = 0;
    size_t roomIndices = 0;
    std::vector<Source> sources;
    std::vector<Part> parts;
};

}  // namespace Orvo
