#pragma once

namespace Orvo {

/// Registers the developers' tuning panel and level chooser.
void RegisterDevToolTypes();

}  // namespace Orvo
