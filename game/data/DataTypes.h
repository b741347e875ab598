#pragma once

namespace Orvo {

/// Registers the player's data services: profile, preferences, statistics, configuration and
/// localization.
void RegisterDataTypes();

}  // namespace Orvo
