/*
 * Hands the play set's fields to a visitor by name: seven references and the light rotation as a
 * plain vector.
 */
#include "game/gameplay/PlaySet.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/decoration/CameraController.h"
#include "game/tools/PastryBag.h"

namespace Orvo {

// Not virtual, so a controller's own field visit has to call it.
void PlaySet::VisitSetFields(Engine::FieldVisitor& v) {
    v.Field("camera", camera);
    v.Field("cameraController", cameraController);
    v.Field("winFx", winFx);
    v.Field("levelName", levelName);
    v.Field("light", light);
    v.Field("lightRotation", lightRotation);
    v.Field("pastryBag", pastryBag);
    v.Field("table", table);
}

}  // namespace Orvo
