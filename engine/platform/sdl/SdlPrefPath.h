#pragma once

#include <string>

namespace Engine {

/// SDL's per-user writable folder for this organisation and app; empty when SDL has none.
std::string SdlPrefPath(const char* organisation, const char* app);

}  // namespace Engine
