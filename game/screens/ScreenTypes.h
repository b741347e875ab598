#pragma once

namespace Orvo {

/// Registers the concrete screens and dialogs and the views they are laid out with.
void RegisterScreenTypes();

}  // namespace Orvo
