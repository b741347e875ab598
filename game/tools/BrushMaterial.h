#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Material;
class Mesh;
}  // namespace Engine

namespace Orvo {

class Brush;

/// Turns emitted vertices into a mesh and holds the render material of a skin's decorations;
/// may carry a shaping brush whose tip replaces every path brush's tip.
class BrushMaterial : public Engine::Component {
public:
    /// The brush material of the default skin (the asset manager's template), or null.
    static BrushMaterial* Default();

    void VisitFields(Engine::FieldVisitor& v) override;

    /// Appends one vertex to the shared build lists (`length`: distance along the path of its
    /// ring; `uv`: its tip coordinate; `brush`: the current brush).
    virtual void AddVertex(float vx, float vy, float vz, float nx, float ny, float nz, float length,
                           float uv, Brush* brush);
    /// A new mesh from the shared build lists, which are then cleared.
    virtual std::shared_ptr<Engine::Mesh> MakeMesh();
    /// Whether its meshes carry texture coordinates (room is made for them ahead).
    virtual bool HasUvs() const { return false; }
    /// Tells a drawing's render material how far its path has been travelled, for a shader
    /// that reads it; nothing by default.
    virtual void SetTravel(Engine::Material& drawing, float traveled) const;

    /// The render material every drawing copies.
    const std::shared_ptr<Engine::Material>& GetMaterial() const { return material; }
    void SetMaterial(std::shared_ptr<Engine::Material> value) { material = std::move(value); }
    /// The shaping brush, or null when each path's brush shapes its own mesh.
    Brush* GetBrush() const;
    void SetBrush(Brush* value);

protected:
    /// A new mesh of the build lists (texture coordinates too when asked), then clears them.
    static std::shared_ptr<Engine::Mesh> MeshFromLists(bool withUvs);

private:
    std::shared_ptr<Engine::Material> material;
    Engine::Ref<Brush> brush;
};

}  // namespace Orvo
