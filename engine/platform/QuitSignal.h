#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Ctrl-C and SIGTERM as a request to end the run. SDL would turn them into a quit event, but a
/// headless run pumps no events and would never see it; the frame loop polls this instead.
/// The game asks the same way when it cannot go on, with an exit code and a message.
class QuitSignal {
public:
    /// Takes SIGINT and SIGTERM over (before SDL starts, so it leaves them alone).
    static void Install();
    /// True once a signal or the game asked the run to end.
    static bool Requested();
    /// Ends the run with `exitCode`; `message` tells the player why.
    static void Request(int exitCode, std::string_view message);
    /// The code the process exits with: 0 unless the game asked otherwise.
    static int ExitCode();
    /// The game's reason for ending the run; empty when it did not ask.
    static const std::string& Message();
};

}  // namespace Engine
