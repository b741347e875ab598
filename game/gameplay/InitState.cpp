#include "game/gameplay/InitState.h"

#include <fmt/format.h>

#include "engine/core/Resources.h"
#include "game/data/Profile.h"
#include "game/gameplay/Gameplay.h"
#include "game/navigation/SceneManager.h"
#include "game/navigation/UIGlobal.h"
#include "game/services/Analytics.h"

namespace Orvo {

void InitState::Enter() {
    SceneManager* scenes = SceneManager::Instance();
    scenes->HideSplash();
    scenes->HideLoading();
    UIGlobal::HideCoinInfo();
    scenes->OpenScene(SceneID::Home);
    Gameplay::Instance()->Init();
    Analytics::Instance()->LogEvent(fmt::format("level_{}_start", Profile::Instance()->Level()));
    // Nothing is collected by a runtime here; dropping unused cached assets is what remains.
    Engine::Resources::UnloadUnusedAssets();
}

}  // namespace Orvo
