#pragma once

namespace Orvo {

/// Registers the component types of the rewards subsystem (the box collection and its gift, the
/// chest room, the skin shop and their item views).
void RegisterRewardTypes();

}  // namespace Orvo
