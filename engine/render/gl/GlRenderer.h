#pragma once

#include <epoxy/gl.h>

#include <glm/mat4x4.hpp>

#include <memory>
#include <vector>

#include "engine/platform/Pillarbox.h"
#include "engine/render/LightPassCache.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlUiPass.h"

namespace Engine {

class Camera;
class GlProgram;

/// The OpenGL 3.3 core / OpenGL ES 3.0 renderer. It draws each frame into its own colour +
/// depth framebuffer (so the last frame can always be read back), and Present copies that
/// to the window. Front faces wind clockwise as the viewer sees them.
///
/// Per camera: clear, gather the renderers of its layers (a camera with a replacement
/// shader takes only shadow casters) whose bounds reach into its view, sort by queue (opaque by
/// shader then near to far, from queue 2500 on far to near, ties in gathering order), draw, then
/// run its post-render listeners. A light camera that clears its own texture keeps the casters that
/// hold still in a cached layer and draws only the others each frame, or nothing when nothing
/// changed (see LightPassCache).
class GlRenderer final : public Renderer {
public:
    /// Needs a current context of the given kind.
    GlRenderer(glm::ivec2 size, bool gles);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void RenderFrame(const SceneRuntime& runtime, const UIDrawList* ui) override;
    void SetSize(glm::ivec2 pixels) override;
    glm::ivec2 GetSize() const override { return size; }
    bool ReadPixels(Texture& out) override;
    bool CaptureCamera(const SceneRuntime& runtime, Camera& camera, Texture& out) override;
    void Finish() override { glFinish(); }
    /// Copies the last frame to its place in the default framebuffer; the rest turns black.
    void Present(const Pillarbox& picture);

private:
    struct DrawItem {
        const Mesh* mesh;
        SubMesh range;
        const Material* material;
        const Shader* shader;
        glm::mat4 model;
        bool receiveShadows;
        int queue;
        float distance;
        int order;  // gathering order: settles ties, whatever else is in view
    };
    /// The cached layer of one light camera's texture.
    struct LightPass {
        std::weak_ptr<RenderTexture> target;
        std::shared_ptr<RenderTexture> layer;
        LightPassCache cache;
    };
    struct State {
        const GlProgram* program = nullptr;
        int blend = -1, zWrite = -1, zTest = -1, cull = -1, mirrored = -1;
    };

    void EnsureFrameTarget();
    void RenderCamera(Camera& camera);
    void Clear(const Camera& camera, const glm::ivec4& rect);
    void RenderLightPass(Camera& camera, GLuint target, const glm::ivec4& rect,
                         const glm::mat4& viewProjection, const glm::vec3& eye);
    /// The light pass of `target`, made on first use; drops those whose texture has gone.
    LightPass& LightPassOf(const std::shared_ptr<RenderTexture>& target);
    void ForgetLightPass(const RenderTexture& target);
    void Collect(const Camera& camera, const glm::mat4& viewProjection);
    void Draw(const DrawItem& item, const glm::mat4& viewProjection, const glm::vec3& eye);
    void ApplyState(const Shader& shader, bool mirrored);

    glm::ivec2 size;
    GLuint frameBuffer = 0, frameColor = 0, frameDepth = 0;
    glm::ivec2 frameSize{0, 0};
    bool hasFrame = false;
    RenderWorld world;
    std::vector<DrawItem> draws;
    std::vector<LightPass> lightPasses;
    std::vector<LightPassCache::Caster> casters;
    std::vector<bool> cachedCasters;
    GlUiPass ui;
    State state;
};

}  // namespace Engine
