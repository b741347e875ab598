#pragma once

#include <cstdint>

#include "engine/core/ProgramState.h"

namespace Engine {

/// Which GL context is current. GPU objects remember the generation they were made in: a
/// handle from an earlier (destroyed) context is rebuilt rather than used, and is not
/// deleted once its context is gone.
class GlContext {
public:
    /// Called by the renderer once its context is current; returns the new generation.
    static uint32_t Begin(bool gles);
    /// Called by the renderer before its context is destroyed.
    static void End();
    /// The generation of the live context, 0 when there is none.
    static uint32_t Current() { return state->current; }
    static bool IsLive(uint32_t generation) {
        return generation != 0 && generation == state->current;
    }
    /// True for OpenGL ES (GLSL ES 3.00), false for desktop GL 3.3 core.
    static bool IsGles() { return state->gles; }

private:
    struct State {
        uint32_t current = 0;
        uint32_t last = 0;
        bool gles = false;
        // The context belongs to its display, which a reset does not end, and generations
        // must never repeat: a reset leaves all of it as it is.
        void ProgramReset() {}
    };
    static inline Global<State> state;
};

}  // namespace Engine
