/*
 * Numbers contexts upwards: Begin, End, Begin makes the current generation 1, 0, then 2.
 */
#include "engine/render/gl/GlContext.h"

namespace Engine {

uint32_t GlContext::Begin(bool isGles) {
    gles = isGles;
    current = ++last;
    return current;
}

void GlContext::End() {
    current = 0;
}

}  // namespace Engine
