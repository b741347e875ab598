#pragma once

#include <glm/mat4x4.hpp>

#include <cstddef>
#include <memory>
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
/// so strewing allocates nothing in a steady frame.
///
/// A part is a copy of the first template that used its material (its layer and shadow flags
/// with it) holding the growing mesh; it is a child of the group and goes with it.
class SprinkleBatch {
public:
    /// Starts a new group; room for `expected` sprinkles is made in each part as it is made.
    void Begin(Engine::GameObject* group, size_t expected);
    /// Appends one copy of `templ`'s mesh placed by `local` (its matrix in the group) and tinted
    /// by `color`. Nothing without a group or a template mesh.
    void Add(const Engine::MeshRenderer& templ, const glm::mat4& local, const Engine::Color& color);
    /// Draw calls the batch needs today.
    size_t GetPartCount() const { return parts.size(); }

private:
    struct Part {
        const Engine::Material* material = nullptr;
        std::shared_ptr<Engine::Mesh> mesh;
    };

    Part* PartFor(const Engine::MeshRenderer& templ, const Engine::Mesh& source);

    Engine::Ref<Engine::GameObject> group;
    size_t expected = 0;
    std::vector<Part> parts;
};

}  // namespace Orvo
