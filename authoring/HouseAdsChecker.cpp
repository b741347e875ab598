/*
 * Loads the house ads with the game's own reader and reports each logged line, an empty inventory
 * and clips that are not shipped.
 */
#include "authoring/HouseAdsChecker.h"

#include <string>
#include <vector>

#include "authoring/LevelChecker.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/services/HouseAds.h"

namespace Authoring {

void CheckHouseAds(LevelChecker& checker) {
    const std::string file = std::string("assets/") + Orvo::HouseAds::RESOURCE + ".json";
    Engine::LogCapture capture;
    const std::vector<Orvo::HouseAd> ads = Orvo::HouseAds::Load();
    for (const std::string& line : capture.Lines()) {
        checker.Fail(file, line);
    }
    // An empty list is a fault of its own only if the load logged nothing; otherwise the lines
    // above already tell why.
    if (ads.empty() && capture.Lines().empty()) {
        checker.Fail(file, "no ads: the house network never fills");
    }
    for (const Orvo::HouseAd& ad : ads) {
        // An ad without a clip is accepted.
        if (!ad.clip.empty() && !Engine::Resources::Exists(ad.clip, ".mp4")) {
            checker.Fail(file, "\"" + ad.title + "\" plays " + ad.clip + ", which is not shipped");
        }
    }
}

}  // namespace Authoring
