#pragma once

namespace Engine {

/// Ctrl-C and SIGTERM as a request to end the run. SDL would turn them into a quit event, but a
/// headless run pumps no events and would never see it; the frame loop polls this instead.
class QuitSignal {
public:
    /// Takes SIGINT and SIGTERM over (before SDL starts, so it leaves them alone).
    static void Install();
    /// True once a signal asked the run to end.
    static bool Requested();
};

}  // namespace Engine
