#pragma once

#include <string>

namespace Engine {

/// The folder of the running executable, with a trailing slash; empty when SDL cannot tell.
std::string SdlBasePath();

}  // namespace Engine
