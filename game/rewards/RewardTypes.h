#pragma once

namespace Orvo {

/// Registers the component types of the rewards subsystem (cake boxes, the skin catalogue).
void RegisterRewardTypes();

}  // namespace Orvo
