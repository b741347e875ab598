#pragma once

namespace Orvo {

/// Registers the piping bag, its skins, the sprinkles decorator and the shape meshes.
void RegisterBagTypes();

}  // namespace Orvo
