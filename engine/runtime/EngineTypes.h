#pragma once

namespace Engine {

/// Registers every engine component type and resource loader; call once at start-up.
void RegisterEngineTypes();

}  // namespace Engine
