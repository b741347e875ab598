#pragma once

#include <epoxy/gl.h>

#include <cstddef>
#include <cstdint>

namespace Engine {

/// A GL buffer whose storage grows by doubling and is otherwise updated in place.
class GlBuffer {
public:
    explicit GlBuffer(GLenum target) : target(target) {}
    GlBuffer(const GlBuffer&) = delete;
    GlBuffer& operator=(const GlBuffer&) = delete;
    ~GlBuffer();

    /// Binds the buffer and makes room for `bytes`; returns true when the storage was
    /// (re)allocated and adds one to `allocations` then.
    bool Reserve(size_t bytes, uint64_t& allocations);
    /// Copies `bytes` at `offset` (within the reserved size) into the bound buffer.
    void Write(size_t offset, const void* data, size_t bytes) const;
    GLuint Name() const { return name; }
    size_t Capacity() const { return capacity; }

private:
    GLenum target;
    GLuint name = 0;
    size_t capacity = 0;
    uint32_t generation = 0;
};

}  // namespace Engine
