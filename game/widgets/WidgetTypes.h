#pragma once

namespace Orvo {

/// Registers the widgets every screen draws with: progress bar, text shadow, localized label
/// and slider.
void RegisterWidgetTypes();

}  // namespace Orvo
