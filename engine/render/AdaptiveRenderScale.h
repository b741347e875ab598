#pragma once

#include <array>

namespace Engine {

/// The scene's render scale chosen from the measured frame time, for a window the player
/// watches: frames over the budget lower it, and it climbs back once there is room. Decisions
/// go by the median of a run of frames, so one long frame (a screen being built) moves nothing.
/// A 60 Hz swap hides any room to spare, so below the ceiling it also tries one step up now
/// and then, waiting twice as long after each try that had to come back down.
class AdaptiveRenderScale {
public:
    static constexpr double BUDGET_SECONDS = 1.0 / 60.0;
    static constexpr int RUN = 30;
    static constexpr float STEP = 0.05f;
    /// Below this the scene turns visibly soft; a slower device keeps this and a lower rate.
    static constexpr float LOWEST = 0.5f;
    static constexpr int LONGEST_WAIT_RUNS = 64;

    /// Starts at `ceiling`, the highest scale it may choose.
    explicit AdaptiveRenderScale(float ceiling = 1.0f);

    /// A new highest scale (the picture was resized); the scale starts there again.
    void SetCeiling(float ceiling);
    /// Notes one frame, swap to swap; true when it ended a run that changed the scale.
    bool AddFrame(double seconds);
    float Scale() const { return scale; }

private:
    void Step(float to);

    float ceiling = 1.0f;
    float scale = 1.0f;
    std::array<double, RUN> frames{};
    int count = 0;
    int runsSinceChange = 0;
    int waitRuns = 1;
    bool tried = false;  // the last change was a try upwards
};

}  // namespace Engine
