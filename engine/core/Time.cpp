#include "engine/core/Time.h"

namespace Engine {

void Time::Advance(double unscaledSeconds) {
    // A frame after a long stall (app in the background) must not teleport the game.
    constexpr double MAX_FRAME = 1.0 / 3.0;
    double step = unscaledSeconds < MAX_FRAME ? unscaledSeconds : MAX_FRAME;
    if (step < 0) {
        step = 0;
    }
    state->realtime += unscaledSeconds > 0 ? unscaledSeconds : 0;
    state->unscaledDelta = static_cast<float>(step);
    state->delta = static_cast<float>(step * state->scale);
    state->time += state->delta;
    // Exponential smoothing, seeded by the first frame.
    state->smoothDelta = state->frameCount == 0
                             ? state->delta
                             : state->smoothDelta + (state->delta - state->smoothDelta) * 0.2f;
    ++state->frameCount;
}

void Time::Reset() {
    *state = TimeState{};
}

}  // namespace Engine
