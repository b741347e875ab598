#include "game/gameplay/InitState.h"

#include <fmt/format.h>

#include "engine/core/Resources.h"
#include "game/data/Profile.h"
#include "game/gameplay/Gameplay.h"
#include "game/gameplay/ScreensBridge.h"
#include "game/services/Analytics.h"

namespace Orvo {

void InitState::Enter() {
    ScreensBridge& screens = ScreensBridge::Get();
    screens.HideSplash();
    screens.HideLoading();
    screens.HideCoinInfo();
    screens.OpenHome();
    Gameplay::Instance()->Init();
    Analytics::Instance()->LogEvent(fmt::format("level_{}_start", Profile::Instance()->Level()));
    // Nothing is collected by a runtime here; dropping unused cached assets is what remains.
    Engine::Resources::UnloadUnusedAssets();
}

}  // namespace Orvo
