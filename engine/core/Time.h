#pragma once

#include <cstdint>

#include "engine/core/ProgramState.h"

namespace Engine {

struct TimeState {
    float delta = 0;
    float smoothDelta = 0;
    float unscaledDelta = 0;
    double time = 0;
    double realtime = 0;
    float scale = 1;
    int64_t frameCount = 0;
    int targetFrameRate = -1;
};

/// The frame clock. The frame loop advances it once per frame; everything else reads it.
class Time {
public:
    /// Scaled length of the current frame, seconds.
    static float deltaTime() { return state->delta; }
    /// Scaled frame length smoothed over recent frames (per-frame movement uses this).
    static float smoothDeltaTime() { return state->smoothDelta; }
    /// Frame length ignoring the time scale.
    static float unscaledDeltaTime() { return state->unscaledDelta; }
    /// Scaled time since start-up.
    static float time() { return static_cast<float>(state->time); }
    /// Real seconds since start-up; headless runs use a virtual clock that advances per frame.
    static float realtimeSinceStartup() { return static_cast<float>(state->realtime); }
    static float timeScale() { return state->scale; }
    static void SetTimeScale(float scale) { state->scale = scale < 0 ? 0 : scale; }
    static int64_t frameCount() { return state->frameCount; }
    static int targetFrameRate() { return state->targetFrameRate; }
    static void SetTargetFrameRate(int fps) { state->targetFrameRate = fps; }

    /// Starts a new frame that lasted `unscaledSeconds` of real time (frame loop only).
    static void Advance(double unscaledSeconds);
    /// Back to start-up values (a new run, or a test).
    static void Reset();

    /// Fixed frame length of headless runs.
    static constexpr double HEADLESS_FRAME = 1.0 / 60.0;

private:
    static inline Global<TimeState> state;
};

}  // namespace Engine
