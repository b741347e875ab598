#pragma once

namespace Orvo {

/// Creates, in one fixed order, the global services that the first frames rely on, so that
/// none of them first appears in the middle of a level (the win and loss sounds, say, would be
/// silent until something else happened to create the sound service). Called by the first
/// scene before the start-up service; the others are still created on first use.
void CreateStartupServices();

}  // namespace Orvo
