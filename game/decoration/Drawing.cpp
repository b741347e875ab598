/*
 * Gives access to the mesh filter and renderer of one decoration, taken from the visited fields
 * or, failing that, from the same object in Awake.
 */
#include "game/decoration/Drawing.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace Orvo {

void Drawing::VisitFields(Engine::FieldVisitor& v) {
    v.Field("meshFilter", meshFilter);
    v.Field("meshRenderer", meshRenderer);
}

void Drawing::Awake() {
    // Only an unset reference is looked up, so one chosen in the template is kept.
    if (!meshFilter) {
        meshFilter = GetComponent<Engine::MeshFilter>();
    }
    if (!meshRenderer) {
        meshRenderer = GetComponent<Engine::MeshRenderer>();
    }
}

Engine::MeshFilter* Drawing::GetMeshFilter() const {
    return meshFilter.Get();
}

Engine::MeshRenderer* Drawing::GetMeshRenderer() const {
    return meshRenderer.Get();
}

}  // namespace Orvo
