#pragma once

#include "engine/input/Input.h"
#include "game/decoration/AssetManager.h"
#include "game/decoration/Path.h"
#include "game/flow/Boot.h"
#include "game/flow/GameManager.h"
#include "game/frame/SingletonRegistry.h"
#include "game/navigation/UIGlobal.h"
#include "tests/support/RuntimeFixture.h"

namespace TestSupport {

/// The game's program-wide state as at a fresh start: no services, no level list, no finger,
/// no coin counter, and the game booted without a display or a first scene.
inline void FreshGame() {
    FreshEngine();
    Orvo::SingletonRegistry::ResetAll();
    Orvo::GameManager::ResetForTests();
    Orvo::UIGlobal::ResetForTests();
    Orvo::AssetManager::ResetLevelList();
    Orvo::Path::Touched = Orvo::Path::Ready = Orvo::Path::Auto = false;
    Engine::Input::Reset();
    Orvo::Boot();
}

}  // namespace TestSupport
