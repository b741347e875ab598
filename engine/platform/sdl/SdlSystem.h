#pragma once

#include <string>

namespace Engine {

/// The few SDL system calls the platform layer makes outside the window and input backends.
class SdlSystem {
public:
    struct Locale {
        std::string language;  // "pt"; empty when SDL knows none
        std::string country;   // "BR"; may be empty
    };

    /// Keeps SDL from installing its own SIGINT/SIGTERM handlers, so that ours see them.
    static void LeaveSignalsAlone();
    /// Opens `address` with the system's handler; false with SDL's reason in `error`.
    static bool OpenUrl(const std::string& address, std::string& error);
    /// Queues the quit event the window's event pump ends the frame loop on.
    static void PushQuit();
    /// The user's first preferred locale.
    static Locale PreferredLocale();
};

}  // namespace Engine
