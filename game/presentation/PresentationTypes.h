#pragma once

namespace Orvo {

/// Registers the sound manager, the background gradient and the shadow casters.
void RegisterPresentationTypes();

}  // namespace Orvo
