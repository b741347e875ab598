#pragma once

namespace Orvo {

/// Registers the builders of the box collection and the gift scene under their scene names.
void RegisterRewardSceneBuilders();

}  // namespace Orvo
