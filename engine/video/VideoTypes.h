#pragma once

namespace Engine {

/// Registers VideoPlayer with the component registry and the loader of shipped clips.
void RegisterVideoTypes();

}  // namespace Engine
