#pragma once

#include <glm/vec2.hpp>

#include <functional>
#include <string>

namespace Engine {
class Display;
class Runtime;
}  // namespace Engine

/// Runs `body` on a game runtime with an off-screen display of `size`, over the assets in
/// `assets` and a data folder of its own that goes afterwards (the player's data is never
/// touched). Returns what `body` returns, or 1 when no display could be made.
int RunOffscreen(const std::string& name, const std::string& assets, glm::ivec2 size,
                 const std::function<int(Engine::Runtime&, Engine::Display&)>& body);
