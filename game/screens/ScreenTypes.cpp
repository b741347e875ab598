/*
 * Registers the component classes of the screens under string names, so that the engine's registry
 * knows them by name as well as by type.
 */
#include "game/screens/ScreenTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "game/screens/ButtonPulse.h"
#include "game/screens/CustomToggle.h"
#include "game/screens/MiniXPromoView.h"
#include "game/screens/RoundItemView.h"
#include "game/screens/RoundRow.h"
#include "game/screens/SettingsUI.h"
#include "game/screens/UIExit.h"
#include "game/screens/UIHome.h"
#include "game/screens/UIListWrapper.h"
#include "game/screens/UIRate.h"
#include "game/screens/UIResult.h"
#include "game/screens/UISettings.h"

namespace Orvo {

void RegisterScreenTypes() {
    using Engine::ComponentRegistry;
    // Each name repeats its class name; a new screen component needs its own line here. The screen
    // builders add components by type and do not go through these names. UIGlobal and
    // PopupPoppingAnimation, which they also use, are not registered in this function.
    ComponentRegistry::Register<UIHome>("UIHome");
    ComponentRegistry::Register<UIResult>("UIResult");
    ComponentRegistry::Register<RoundItemView>("RoundItemView");
    ComponentRegistry::Register<RoundRow>("RoundRow");
    ComponentRegistry::Register<UISettings>("UISettings");
    ComponentRegistry::Register<UIRate>("UIRate");
    ComponentRegistry::Register<UIExit>("UIExit");
    ComponentRegistry::Register<CustomToggle>("CustomToggle");
    ComponentRegistry::Register<SettingsUI>("SettingsUI");
    ComponentRegistry::Register<UIListWrapper>("UIListWrapper");
    ComponentRegistry::Register<ButtonPulse>("ButtonPulse");
    ComponentRegistry::Register<MiniXPromoView>("MiniXPromoView");
}

}  // namespace Orvo
