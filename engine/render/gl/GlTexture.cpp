/*
 * Gives each engine texture its GL objects and keeps them in step with the engine's record. The GL
 * side hangs off the source texture and is made the first time Prepare sees it; Bind and
 * Framebuffer both go through Prepare. Prepare first drops names from a lost context, then uploads
 * pixels when the revision moved or remakes a render target when its size changed, and last sets
 * the sampling state. These steps bind textures on the active unit, and remaking a target also
 * resets the framebuffer binding.
 */
#include "engine/render/gl/GlTexture.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/DefaultTextures.h"
#include "engine/render/gl/GlContext.h"

namespace Engine {

// Once the context that made these names is gone, the same numbers may belong to other objects in
// the new one, so they are deleted only while it lives.
GlTexture::~GlTexture() {
    if (GlContext::IsLive(generation)) {
        Release();
    }
}

// GL ignores the name 0 when deleting, so this works on a partly filled object.
void GlTexture::Release() {
    glDeleteTextures(1, &texture);
    glDeleteTextures(1, &spare);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &depthBuffer);
    texture = spare = framebuffer = depthBuffer = 0;
    spareWidth = spareHeight = 0;
}

GlTexture& GlTexture::Prepare(const Texture& source, RenderStats& stats) {
    auto* gpu = static_cast<GlTexture*>(source.gpu.get());
    if (!gpu) {
        source.gpu = std::shared_ptr<GlTexture>(new GlTexture());
        gpu = static_cast<GlTexture*>(source.gpu.get());
    }
    if (!GlContext::IsLive(gpu->generation)) {
        // Names from an earlier context mean nothing in this one.
        gpu->texture = gpu->spare = gpu->framebuffer = gpu->depthBuffer = 0;
        // Zero sizes match no valid image, so the next upload allocates storage instead of writing
        // into a texture that has none.
        gpu->width = gpu->height = gpu->spareWidth = gpu->spareHeight = 0;
        gpu->ready = false;
        gpu->generation = GlContext::Current();
    }
    if (source.isRenderTarget) {
        const auto& target = static_cast<const RenderTexture&>(source);
        // A target's contents come from drawing, so its revision is not compared here.
        if (!gpu->ready || gpu->width != target.width || gpu->height != target.height) {
            gpu->CreateTarget(target, stats);
        }
    } else if (!gpu->ready || gpu->revision != source.revision) {
        gpu->Upload(source, stats);
    }
    gpu->ApplySampling(source);
    return *gpu;
}

void GlTexture::Bind(const Texture& source, int unit, RenderStats& stats) {
    // The unit is chosen before Prepare runs, so the binds made while uploading land on this unit
    // and not on another one's texture.
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, Prepare(source, stats).texture);
}

// Returns 0 if the framebuffer was incomplete. That is also the default framebuffer's name, so
// test it before binding.
GLuint GlTexture::Framebuffer(const RenderTexture& target, RenderStats& stats) {
    GlTexture& gpu = Prepare(target, stats);
    return gpu.framebuffer;
}

void GlTexture::Upload(const Texture& source, RenderStats& stats) {
    // Four bytes per pixel: 2x2 needs 16. The cast widens the product before it can overflow an
    // int.
    const bool valid =
        source.width > 0 && source.height > 0 &&
        source.pixels.size() == static_cast<size_t>(source.width) * source.height * 4;
    const Texture& image = valid ? source : *DefaultTextures::Missing();
    if (!valid && !ready) {
        Log::Error(
            "RENDER: texture \"{}\": {}x{} does not match its {} bytes of pixels, drawing magenta",
            source.name, source.width, source.height, source.pixels.size());
    }
    if (ready) {
        // Write the copy the last frames did not read; theirs becomes the spare.
        if (!spare) {
            glGenTextures(1, &spare);
        }
        // With a constant 64x64 image, the first upload allocates one texture, the second
        // allocates the spare (its size was 0x0), and the third swaps back and only rewrites the
        // storage.
        std::swap(texture, spare);
        std::swap(width, spareWidth);
        std::swap(height, spareHeight);
    } else if (!texture) {
        glGenTextures(1, &texture);
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (width != image.width || height != image.height) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, image.pixels.data());
        ++stats.textureAllocations;
        width = image.width;
        height = image.height;
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                        image.pixels.data());
    }
    ++stats.textureUploads;
    stats.uploadedBytes += image.pixels.size();
    mipmaps = source.mipmaps && valid;
    if (mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    revision = source.revision;
    ready = true;
    // The swap may have brought in the other texture object, which carries its own filter and
    // wrap.
    samplingSet = false;
}

void GlTexture::CreateTarget(const RenderTexture& target, RenderStats& stats) {
    Release();
    width = target.width;
    height = target.height;
    mipmaps = false;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (target.format == TextureFormat::Depth) {
        const bool deep = target.depthBits > 16;
        glTexImage2D(GL_TEXTURE_2D, 0, deep ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16, width,
                     height, 0, GL_DEPTH_COMPONENT, deep ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT,
                     nullptr);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
        const GLenum none = GL_NONE;
        // There is no colour attachment, so colour output and reads are turned off; desktop GL can
        // otherwise report the framebuffer incomplete.
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        if (target.depthBits > 0) {
            glGenRenderbuffers(1, &depthBuffer);
            glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
            glRenderbufferStorage(
                GL_RENDERBUFFER,
                target.depthBits > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                      depthBuffer);
        }
    }
    ++stats.textureAllocations;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        if (!reportedIncomplete) {
            Log::Error("RENDER: render texture \"{}\" ({}x{}) cannot be drawn into on this GPU",
                       target.name, width, height);
            reportedIncomplete = true;
        }
        glDeleteFramebuffers(1, &framebuffer);
        framebuffer = 0;
    }
    // The caller's framebuffer is no longer bound after this, so fetch targets before binding the
    // one to draw into.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Set after a failure too, so a refused target is not remade until its size or the context
    // changes.
    ready = true;
    samplingSet = false;
}

void GlTexture::ApplySampling(const Texture& source) {
    // Sampling state lives in the texture object; set it only when it changes.
    if (samplingSet && filter == source.filter && wrap == source.wrap) {
        return;
    }
    samplingSet = true;
    filter = source.filter;
    wrap = source.wrap;
    glBindTexture(GL_TEXTURE_2D, texture);
    const bool point = filter == TextureFilter::Point;
    const GLint mag = point ? GL_NEAREST : GL_LINEAR;
    // A mipmap filter on a texture with only level 0 would leave it incomplete, so one is used
    // only when the levels were generated.
    const GLint min = !mipmaps ? mag : point ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    const GLint w = wrap == TextureWrap::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
    // Depth is read by shadow samplers: a bilinear lookup blends four compares.
    if (source.format == TextureFormat::Depth) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        // The lookup gives 1 where the reference is at most the stored depth: against 0.5, 0.4
        // passes and 0.6 fails.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    }
}

}  // namespace Engine
