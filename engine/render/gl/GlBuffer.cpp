/*
 * Owns one GL buffer name and its storage, and makes both anew when the GL context has changed
 * since the last Reserve.
 */
#include "engine/render/gl/GlBuffer.h"

#include <algorithm>

#include "engine/render/gl/GlContext.h"

namespace Engine {

GlBuffer::~GlBuffer() {
    if (name && GlContext::IsLive(generation)) {
        glDeleteBuffers(1, &name);
    }
}

bool GlBuffer::Reserve(size_t bytes, uint64_t& allocations) {
    if (!GlContext::IsLive(generation)) {
        name = 0;
        capacity = 0;
        generation = GlContext::Current();
    }
    if (!name) {
        glGenBuffers(1, &name);
    }
    glBindBuffer(target, name);
    if (bytes <= capacity) {
        return false;
    }
    // Asking 4848 bytes of a 4800-byte buffer gives 9600. The old contents are lost, so after a
    // true result the caller must write everything again.
    capacity = std::max(bytes, capacity * 2);
    glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
    ++allocations;
    return true;
}

void GlBuffer::Write(size_t offset, const void* data, size_t bytes) const {
    if (bytes > 0) {
        glBufferSubData(target, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes),
                        data);
    }
}

}  // namespace Engine
