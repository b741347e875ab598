#pragma once

#include <epoxy/gl.h>

#include <glm/mat4x4.hpp>

#include <memory>
#include <optional>
#include <vector>

#include "engine/platform/Pillarbox.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/LayerCache.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShadowReach.h"
#include "engine/render/gl/GlUiPass.h"

namespace Engine {

class Camera;
class GlProgram;

/// The OpenGL 3.3 core / OpenGL ES 3.0 renderer. It draws each frame into its own colour +
/// depth framebuffer (so the last frame can always be read back), and Present copies that
/// to the window. Front faces wind clockwise as the viewer sees them. Below a render scale of
/// 1 the cameras that draw to the screen draw into a smaller framebuffer, stretched over the
/// frame before the interface is drawn at the frame's full size.
///
/// Per camera: clear, gather the renderers of its layers (a camera with a replacement
/// shader takes only shadow casters) whose bounds reach into its view, sort them (DrawOrder),
/// draw, then run its post-render listeners. A light camera that clears its own texture keeps the
/// casters that hold still in a cached layer and draws only the others each frame, or nothing when
/// nothing changed (see LayerCache). The first camera each frame that paints the scene's
/// framebuffer keeps its still opaque surfaces the same way; where the shadow map changed under
/// them, it redraws the surfaces that receive it inside the pixels the change reaches
/// (ShadowReach) and writes them back to the layer.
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
    void WarmUp() override;
    void Finish() override { glFinish(); }
    void SetRenderScale(float scale) override;
    /// Copies the last frame to its place in the default framebuffer; the rest turns black.
    void Present(const Pillarbox& picture);
    /// The context was lost and a new one of the given kind is current: every texture, mesh,
    /// program and render target is made again from the engine's records on its next use.
    void ReplaceContext(bool gles);

private:
    struct DrawItem {
        const Mesh* mesh;
        SubMesh range;
        const Material* material;
        const Shader* shader;
        glm::mat4 model;
        bool receiveShadows;
        DrawOrder order;
    };
    /// The cached layer of one light camera's texture, and where its last change reached (in
    /// the light's device coordinates) when its revision went up by one.
    struct LightPass {
        std::weak_ptr<RenderTexture> target;
        std::shared_ptr<RenderTexture> layer;
        LayerCache cache;
        glm::mat4 viewProjection{1.0f};
        std::optional<ShadowReach::Region> changed;  // nullopt: anywhere
    };
    /// A colour + depth framebuffer.
    struct Target {
        GLuint framebuffer = 0, color = 0, depth = 0;
        glm::ivec2 size{0, 0};

        /// Remakes the storage at `pixels`; true when it did.
        bool Ensure(glm::ivec2 pixels, RenderStats& stats);
        void Release();
    };
    /// The still opaque surfaces of the first camera each frame that paints the scene's
    /// framebuffer, and the shadow map they were lit by.
    struct SceneLayer {
        Target target;
        LayerCache cache;
        std::weak_ptr<Texture> shadowMap;
        uint32_t shadowRevision = 0;
        bool drawnThisFrame = false;
    };
    struct State {
        const GlProgram* program = nullptr;
        int blend = -1, zWrite = -1, zTest = -1, cull = -1, mirrored = -1;
    };

    void EnsureFrameTargets();
    /// The scene's framebuffer: the frame's own at full scale.
    const Target& Scene() const { return scene.framebuffer ? scene : frame; }
    void RenderCamera(Camera& camera);
    void Clear(const Camera& camera, const glm::ivec4& rect);
    void RenderLightPass(Camera& camera, GLuint target, const glm::ivec4& rect,
                         const glm::mat4& viewProjection, const glm::vec3& eye);
    bool KeepsSceneLayer(const Camera& camera) const;
    void RenderSceneLayer(const Camera& camera, GLuint target, const glm::ivec4& rect,
                          const glm::mat4& viewProjection, const glm::vec3& eye);
    /// Sets the scene layer's items from the draws.
    void SceneLayerItems();
    /// Where the shadow map `map` changed since the scene layer was lit by it: an empty region
    /// for nowhere, nullopt for anywhere; `pass` is the light pass that changed it.
    std::optional<ShadowReach::Region> ShadowChangeSinceLayer(const Texture* map, LightPass*& pass);
    /// Redraws the cached receivers of the shadow map where its change reaches them; the
    /// pixels redrawn, as boxes (x0, y0, x1, y1).
    ShadowReach::Region RedrawShadowed(const LightPass& pass, const ShadowReach::Region& changed,
                                       const glm::ivec4& rect, const glm::mat4& viewProjection,
                                       const glm::vec3& eye);
    void DrawCached(bool cached, const glm::mat4& viewProjection, const glm::vec3& eye);
    /// The light pass of `target`, made on first use; drops those whose texture has gone.
    LightPass& LightPassOf(const std::shared_ptr<RenderTexture>& target);
    void ForgetLightPass(const RenderTexture& target);
    void Collect(const Camera& camera, const glm::mat4& viewProjection);
    void Draw(const DrawItem& item, const glm::mat4& viewProjection, const glm::vec3& eye);
    void ApplyState(const Shader& shader, bool mirrored);

    glm::ivec2 size;
    float renderScale = 1;
    Target frame, scene;
    bool hasFrame = false;
    RenderWorld world;
    std::vector<DrawItem> draws;
    std::vector<LightPass> lightPasses;
    SceneLayer sceneLayer;
    std::vector<LayerCache::Item> casters;
    std::vector<bool> cachedCasters;
    GlUiPass ui;
    State state;
};

}  // namespace Engine
