#pragma once

namespace Orvo {

/// Registers the scene manager, the scene and popup bases and their animations, the shields
/// and the coin counter overlay.
void RegisterNavigationTypes();

}  // namespace Orvo
