#pragma once

namespace Orvo {

/// Registers what decorates: the brush family, candy, liquid and paint, the piping bag and
/// its skins, the sprinkles decorator, the shape meshes and the shop data.
void RegisterToolTypes();

}  // namespace Orvo
