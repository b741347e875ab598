#pragma once

namespace Orvo {

/// Registers what is decorated: the level and its cake, surfaces, paths, guideline, keys,
/// obstacles and moving props, the decorator base and drawings, and the asset manager.
void RegisterDecorationTypes();

}  // namespace Orvo
