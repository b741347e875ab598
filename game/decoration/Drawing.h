#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class MeshFilter;
class MeshRenderer;
}  // namespace Engine

namespace Orvo {

/// Carries one generated decoration mesh; made from the drawing template by the asset manager.
class Drawing : public Engine::Component {
public:
    void VisitFields(Engine::FieldVisitor& v) override;
    /// Finds the filter and renderer on the object when the template left them unset.
    void Awake() override;

    Engine::MeshFilter* GetMeshFilter() const;
    Engine::MeshRenderer* GetMeshRenderer() const;

private:
    Engine::Ref<Engine::MeshFilter> meshFilter;
    Engine::Ref<Engine::MeshRenderer> meshRenderer;
};

}  // namespace Orvo
