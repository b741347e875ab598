#pragma once

#include <functional>
#include <string_view>

namespace Engine {

/// Reports a programmer error through one handler: by default it aborts; tests replace it to
/// check that a fault is found.
void AssertionFailed(std::string_view what);
/// Replaces the handler; an empty one restores the default.
void SetAssertionHandler(std::function<void(std::string_view)> handler);

}  // namespace Engine
