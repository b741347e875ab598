#pragma once

namespace Orvo {

/// Registers the builders of the box collection, the gift scene and the chest room under their
/// scene names.
void RegisterRewardSceneBuilders();

}  // namespace Orvo
