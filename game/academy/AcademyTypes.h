#pragma once

namespace Orvo {

/// Registers the academy's component types: the draw surfaces and their six shape kinds, the
/// draw path, the academy controller and the academy's two screens.
void RegisterAcademyTypes();

}  // namespace Orvo
