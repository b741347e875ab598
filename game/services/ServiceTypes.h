#pragma once

namespace Orvo {

/// Registers the services of the outside world: analytics, ads, the cross-promotion and the
/// attribution listener.
void RegisterServiceTypes();

}  // namespace Orvo
