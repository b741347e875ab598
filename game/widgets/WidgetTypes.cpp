/*
 * Ties each widget class to the string name it has in the engine's ComponentRegistry. A further
 * widget needs its header included here and its own Register line.
 */
#include "game/widgets/WidgetTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "game/widgets/TextShadow.h"
#include "game/widgets/UILocalization.h"
#include "game/widgets/UIProgress.h"
#include "game/widgets/UISlider.h"

namespace Orvo {

void RegisterWidgetTypes() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<UIProgress>("UIProgress");
    ComponentRegistry::Register<TextShadow>("TextShadow");
    ComponentRegistry::Register<UILocalization>("UILocalization");
    ComponentRegistry::Register<UISlider>("UISlider");
}

}  // namespace Orvo
