#include "game/flow/StartupServices.h"

#include "game/data/Config.h"
#include "game/data/Localization.h"
#include "game/data/Preference.h"
#include "game/data/Profile.h"
#include "game/data/Statistics.h"
#include "game/frame/EventManager.h"
#include "game/frame/Utils.h"
#include "game/presentation/SoundManager.h"
#include "game/services/Analytics.h"
#include "game/tools/ShopManager.h"

namespace Orvo {

void CreateStartupServices() {
    // Lowest layer first: each service may read the ones created before it when it wakes.
    EventManager::Instance();
    Utils::Instance();
    // The catalogue first: the profile checks its skins against it.
    ShopManager::Instance();
    Profile::Instance();
    Preference::Instance();
    Statistics::Instance();
    Config::Instance();
    Localization::Instance();
    Analytics::Instance();
    SoundManager::Instance();
}

}  // namespace Orvo
