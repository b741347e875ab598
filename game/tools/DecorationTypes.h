#pragma once

namespace Orvo {

/// Registers the paths, the guideline and the decorating tools of the brush family.
void RegisterDecorationTypes();

}  // namespace Orvo
