/*
 * Forwards the gameplay's screen requests to the scene manager and the coin overlay through one
 * replaceable object. Get returns the installed bridge or, when none is set, a shared default. The
 * calls that need the manager do nothing while it has no instance.
 */
#include "game/gameplay/ScreensBridge.h"

#include "engine/core/Log.h"
#include "game/screens/SceneManager.h"
#include "game/screens/UIGlobal.h"

namespace Orvo {

namespace {

std::unique_ptr<ScreensBridge>& Installed() {
    static std::unique_ptr<ScreensBridge> bridge;
    return bridge;
}

void OpenScreen(SceneID id, std::any data) {
    if (SceneManager* manager = SceneManager::Instance()) {
        manager->OpenScene(id, std::move(data), SceneOpenType::Additive);
    }
}

}  // namespace

void ScreensBridge::HideSplash() {
    if (SceneManager* manager = SceneManager::Instance()) {
        manager->HideSplash();
    }
}

void ScreensBridge::HideLoading() {
    if (SceneManager* manager = SceneManager::Instance()) {
        manager->HideLoading();
    }
}

void ScreensBridge::HideCoinInfo() {
    UIGlobal::HideCoinInfo();
}

void ScreensBridge::OpenHome() {
    OpenScreen(SceneID::Home, {});
}

void ScreensBridge::OpenResult(bool won) {
    OpenScreen(SceneID::Result, won);
}

ScreensBridge& ScreensBridge::Get() {
    static ScreensBridge fallback;
    return Installed() ? *Installed() : fallback;
}

// Replacing destroys the bridge installed before, so call Get afresh rather than keep its
// reference.
void ScreensBridge::Set(std::unique_ptr<ScreensBridge> bridge) {
    Installed() = std::move(bridge);
}

}  // namespace Orvo
