/*
 * Scrolls a material's texture along a strip by lowering an offset every frame, and passes mesh
 * and colour on to those parts that are set.
 */
#include "game/decoration/Guideline.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace Orvo {

void Guideline::VisitFields(Engine::FieldVisitor& v) {
    v.Field("back", back);
    v.Field("front", front);
    v.Field("renderer", renderer);
    v.Field("Length", Length);
}

void Guideline::Update() {
    t -= Engine::Time::smoothDeltaTime();
    // With a Length of 3 the offset falls from 0 until it passes -4.1, then jumps back to 0.
    if (t < -1 - Length - 0.1f) {
        t = 0;
    }
    if (renderer && renderer->GetMaterial()) {
        renderer->GetMaterial()->SetMainTextureOffset({t, 0});
    }
}

void Guideline::SetMesh(const std::shared_ptr<Engine::Mesh>& mesh) {
    if (back) {
        back->SetMesh(mesh);
    }
    if (front) {
        front->SetMesh(mesh);
    }
}

void Guideline::SetColor(const Engine::Color& color) {
    if (renderer && renderer->GetMaterial()) {
        renderer->GetMaterial()->SetColor(color);
    }
}

}  // namespace Orvo
