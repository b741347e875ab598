/*
 * Enters the navigation components in the engine's component registry, each under a name spelled
 * like its class. SceneBase itself gets no entry; Scene, Popup and PopupTemplate, which derive
 * from it, do.
 */
#include "game/navigation/NavigationTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "game/navigation/LoadingShield.h"
#include "game/navigation/Popup.h"
#include "game/navigation/PopupAnimation.h"
#include "game/navigation/SceneBase.h"
#include "game/navigation/SceneManager.h"
#include "game/navigation/SceneShield.h"
#include "game/navigation/ToastOverlay.h"
#include "game/navigation/UIGlobal.h"

namespace Orvo {

void RegisterNavigationTypes() {
    using Engine::ComponentRegistry;
    // The name is a plain string, so renaming a class does not change it; the two have to be kept
    // in step by hand.
    ComponentRegistry::Register<SceneManager>("SceneManager");
    ComponentRegistry::Register<Scene>("Scene");
    ComponentRegistry::Register<Popup>("Popup");
    ComponentRegistry::Register<PopupTemplate>("PopupTemplate");
    ComponentRegistry::Register<PopupAnimation>("PopupAnimation");
    ComponentRegistry::Register<PopupFlyingAnimation>("PopupFlyingAnimation");
    ComponentRegistry::Register<PopupPoppingAnimation>("PopupPoppingAnimation");
    ComponentRegistry::Register<SceneShield>("SceneShield");
    ComponentRegistry::Register<LoadingShield>("LoadingShield");
    ComponentRegistry::Register<ToastOverlay>("ToastOverlay");
    ComponentRegistry::Register<UIGlobal>("UIGlobal");
}

}  // namespace Orvo
