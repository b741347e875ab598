#pragma once

namespace Orvo {

/// Registers the level controller, the gameplay scene and the cake box the controller packs.
void RegisterGameplayTypes();

}  // namespace Orvo
