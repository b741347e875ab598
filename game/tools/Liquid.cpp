/*
 * Passes the travelled distance to the drawing's material, not the shared one.
 */
#include "game/tools/Liquid.h"

#include "engine/render/Material.h"

namespace Orvo {

void Liquid::SetTravel(Engine::Material& drawing, float traveled) const {
    drawing.SetFloat("_FlowLength", traveled);
}

}  // namespace Orvo
