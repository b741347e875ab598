/*
 * Passes each component reference of a cake's renderer template to a field visitor under a fixed
 * name.
 */
#include "game/decoration/CakeRenderer.h"

namespace Orvo {

void CakeRenderer::VisitFields(Engine::FieldVisitor& v) {
    v.Field("cake", cake);
    v.Field("disk", disk);
    v.Field("cakeMesh", cakeMesh);
    v.Field("shadowMesh", shadowMesh);
    v.Field("meshCollider", meshCollider);
}

}  // namespace Orvo
