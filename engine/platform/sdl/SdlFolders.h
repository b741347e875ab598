#pragma once

#include <string>

namespace Engine {

/// The folders SDL knows for this program.
class SdlFolders {
public:
    /// SDL's per-user writable folder for this organisation and app; empty when SDL has none.
    static std::string PrefPath(const char* organisation, const char* app);
    /// The folder of the running executable, with a trailing slash; empty when SDL cannot tell.
    static std::string BasePath();
};

}  // namespace Engine
