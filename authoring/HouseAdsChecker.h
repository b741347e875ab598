#pragma once

namespace Authoring {

class LevelChecker;

/// Checks the house network's inventory as the game reads it: every line the read logs, an
/// inventory without an ad, and clips that are not shipped. Faults go to `checker`.
void CheckHouseAds(LevelChecker& checker);

}  // namespace Authoring
