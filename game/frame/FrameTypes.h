#pragma once

namespace Orvo {

/// Registers the frame's services (events, utilities, frame rate) and the string list loader.
void RegisterFrameTypes();

}  // namespace Orvo
