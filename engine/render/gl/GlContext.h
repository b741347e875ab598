#pragma once

#include <cstdint>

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
    static uint32_t Current() { return current; }
    static bool IsLive(uint32_t generation) { return generation != 0 && generation == current; }
    /// True for OpenGL ES (GLSL ES 3.00), false for desktop GL 3.3 core.
    static bool IsGles() { return gles; }

private:
    static inline uint32_t current = 0;
    static inline uint32_t last = 0;
    static inline bool gles = false;
};

}  // namespace Engine
