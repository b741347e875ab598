#pragma once

#include <epoxy/gl.h>

#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// The GPU copy of a Texture: uploaded from its pixels when its revision changes, or, for a
/// render texture, a colour or depth texture with its framebuffer, remade when resized. A
/// texture that changes again (a video, the glyph atlas) alternates between two GL textures,
/// so an update never writes the one a queued frame still reads and never waits for it.
class GlTexture {
public:
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture();

    /// Binds `texture` to texture unit `unit`, creating or refreshing its GPU copy first.
    static void Bind(const Texture& texture, int unit, RenderStats& stats);
    /// The framebuffer that draws into `target`; 0 (with one error line) when incomplete.
    static GLuint Framebuffer(const RenderTexture& target, RenderStats& stats);

private:
    GlTexture() = default;
    static GlTexture& Prepare(const Texture& texture, RenderStats& stats);
    void Upload(const Texture& texture, RenderStats& stats);
    void CreateTarget(const RenderTexture& target, RenderStats& stats);
    void ApplySampling(const Texture& texture);
    void Release();

    GLuint texture = 0;
    /// The other of the two a changing texture alternates between (0 until it changes).
    GLuint spare = 0;
    int spareWidth = 0, spareHeight = 0;
    GLuint framebuffer = 0;
    GLuint depthBuffer = 0;
    uint32_t generation = 0;
    uint32_t revision = 0;
    int width = 0, height = 0;
    bool ready = false;
    bool reportedIncomplete = false;
    bool samplingSet = false;
    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Repeat;
    bool mipmaps = false;
};

}  // namespace Engine
