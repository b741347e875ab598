/*
 * Numbers the GL contexts in turn, so handles from an ended one are recognised as stale.
 */
#include "engine/render/gl/GlContext.h"

namespace Engine {

uint32_t GlContext::Begin(bool isGles) {
    state->gles = isGles;
    state->current = ++state->last;
    return state->current;
}

void GlContext::End() {
    state->current = 0;
}

}  // namespace Engine
