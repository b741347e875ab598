#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class Mesh;
}  // namespace Engine

namespace Orvo {

/// Builds the mesh of the MeshFilter on its object from a 2D shape when it is created, so that
/// the bag and the sprinkles need no mesh files: a profile turned about the z axis (a lathe)
/// or an outline pushed out along z (an extrusion). Objects with equal shapes share one mesh.
class ShapeMesh : public Engine::Component {
public:
    enum class Kind { Lathe = 0, Extrude = 1 };

    Kind kind = Kind::Lathe;
    /// Lathe: (radius, z) from one end to the other; a point given twice makes a sharp edge.
    /// Extrude: the closed outline in the xy plane, counter-clockwise, star-shaped about its
    /// centre.
    std::vector<glm::vec2> points;
    /// Lathe: sections around the axis.
    int segments = 24;
    /// Lathe: the radius swells and shrinks `ridges` times around (a star nozzle) by
    /// `ridgeDepth` of itself.
    int ridges = 0;
    float ridgeDepth = 0;
    /// Extrude: thickness along z, centred on 0.
    float depth = 0.1f;
    /// Euler angles (degrees) that turn the built shape, e.g. to lay a lathed rod along x.
    glm::vec3 turn{0.0f};

    void VisitFields(Engine::FieldVisitor& v) override;
    /// Gives the MeshFilter its mesh (built, or shared with an equal shape).
    void Awake() override;

    /// The mesh of this shape, from the shared store or freshly built; null (with one log
    /// line) for a shape too small to build.
    std::shared_ptr<Engine::Mesh> GetMesh() const;

private:
    uint64_t ShapeKey() const;
    void BuildLathe(Engine::Mesh& mesh) const;
    void BuildExtrusion(Engine::Mesh& mesh) const;
};

}  // namespace Orvo
