#pragma once

namespace Orvo {

/// Registers the game's component types and resource loaders; call once at start-up.
void RegisterGameTypes();

}  // namespace Orvo
