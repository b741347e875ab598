/*
 * Bundles the render and collision components that make up one cake's look, so that code holding
 * this component reaches them without searching the object. The references are filled through the
 * visited fields; the getters hand out plain pointers, which are null while a reference is unset,
 * so callers have to check them.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace Orvo {

/// The renderer template of a cake: body, plate, shadow and collision shape.
class CakeRenderer final : public Engine::Component {
public:
    Engine::Ref<Engine::MeshRenderer> cake;
    Engine::Ref<Engine::MeshRenderer> disk;
    Engine::Ref<Engine::MeshFilter> cakeMesh;
    Engine::Ref<Engine::MeshFilter> shadowMesh;
    Engine::Ref<Engine::MeshCollider> meshCollider;

    void VisitFields(Engine::FieldVisitor& v) override;

    Engine::MeshRenderer* Cake() const { return cake.Get(); }
    Engine::MeshRenderer* Disk() const { return disk.Get(); }
    Engine::MeshFilter* CakeMesh() const { return cakeMesh.Get(); }
    Engine::MeshFilter* ShadowMesh() const { return shadowMesh.Get(); }
    Engine::MeshCollider* MeshCollider() const { return meshCollider.Get(); }
};

}  // namespace Orvo
