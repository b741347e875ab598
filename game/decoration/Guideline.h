#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace Engine

namespace Orvo {

/// The thin strip along a path whose texture runs from the start to the end to show the way.
class Guideline : public Engine::Component {
public:
    void VisitFields(Engine::FieldVisitor& v) override;
    /// Runs the texture along the strip.
    void Update() override;

    /// Gives both strips the same mesh.
    void SetMesh(const std::shared_ptr<Engine::Mesh>& mesh);
    /// Colours the strip's material.
    void SetColor(const Engine::Color& color);

    /// How far the texture runs before it starts over.
    float Length = 0;
    /// Current texture offset.
    float t = 0;

private:
    Engine::Ref<Engine::MeshFilter> back;
    Engine::Ref<Engine::MeshFilter> front;
    Engine::Ref<Engine::MeshRenderer> renderer;
};

}  // namespace Orvo
