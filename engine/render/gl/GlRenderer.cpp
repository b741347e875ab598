/*
 * Draws a scene frame into an offscreen target, lays the interface over it and copies the result
 * to the window or to memory. For each camera Collect fills and sorts `draws`; RenderCamera then
 * draws them plainly, as a light pass or through the scene layer. The last two keep still surfaces
 * in a layer of their own and redraw only the rest, with `draws`, `casters` and `cachedCasters`
 * sharing one index. `state` mirrors the GL state so that Draw can skip repeated calls, and must
 * be reset or updated when other code changes that state. Present and ReadPixels need a finished
 * RenderFrame.
 */
#include "engine/render/gl/GlRenderer.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iterator>
#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/GlMesh.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTexture.h"

namespace Engine {
namespace {

// The cofactor matrix: the inverse transpose times the determinant, defined even for a zero
// scale (the shaders normalise normals anyway).
glm::mat3 NormalMatrix(const glm::mat4& model) {
    // A scale of (2, 1, 1) gives the diagonal (1, 2, 2): the inverse transpose (0.5, 1, 1) times
    // the determinant 2.
    const glm::mat3 m(model);
    return glm::mat3(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
}

// True when the mesh's bounds lie wholly beyond one plane of the view volume (clip space
// through `objectToClip`); a box across a corner may still pass, which only costs a draw.
bool OutsideView(const Mesh& mesh, const glm::mat4& objectToClip) {
    glm::vec3 lo, hi;
    mesh.GetMarkedBounds(lo, hi);
    // Counts, for each plane, the corners beyond it. Comparing with w instead of dividing by it
    // also handles corners behind the eye.
    int beyond[6] = {0, 0, 0, 0, 0, 0};  // −x, +x, −y, +y, −z, +z
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec4 c =
            objectToClip * glm::vec4(corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y,
                                     corner & 4 ? hi.z : lo.z, 1.0f);
        for (int axis = 0; axis < 3; ++axis) {
            // With w = 2, a corner at x = 3 is beyond +x and one at x = -3 beyond -x. Only a count
            // of 8 for one plane proves the box unseen; 4 beyond one and 4 beyond another prove
            // nothing.
            beyond[2 * axis] += c[axis] < -c.w;
            beyond[2 * axis + 1] += c[axis] > c.w;
        }
    }
    return std::any_of(std::begin(beyond), std::end(beyond), [](int n) { return n == 8; });
}

// What the layer cache knows of a draw besides its look.
LayerCache::Item LayerItem(const Mesh& mesh, const SubMesh& range, const glm::mat4& model) {
    // `look` and `cacheable` are left at their defaults, which the light passes use;
    // SceneLayerItems sets them for the screen.
    LayerCache::Item item{mesh.GetSerial(), mesh.revision, range.firstIndex, range.indexCount,
                          model};
    mesh.GetMarkedBounds(item.boundsMin, item.boundsMax);
    item.source = &mesh;
    return item;
}

// Copies `box` of one framebuffer to the same place in another.
void Copy(GLuint from, GLuint to, const glm::ivec4& box, GLbitfield buffers) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // The box holds a width and height, while the blit takes two corners. Equal source and
    // destination sizes suit GL_NEAREST, which GL requires for depth.
    const glm::ivec2 end(box.x + box.z, box.y + box.w);
    glBlitFramebuffer(box.x, box.y, end.x, end.y, box.x, box.y, end.x, end.y, buffers, GL_NEAREST);
    // Leaves `to` bound for reading and drawing, so draws that follow a copy land in it.
    glBindFramebuffer(GL_FRAMEBUFFER, to);
}

int ShadowMapId() {
    static const int id = Shader::PropertyToID("_ShadowTex");
    return id;
}

}  // namespace

GlRenderer::GlRenderer(glm::ivec2 pixels, bool gles) : size(pixels) {
    // The generation must start before any GPU object is made, since each one remembers it.
    GlContext::Begin(gles);
    Screen::SetSize(size.x, size.y);
}

GlRenderer::~GlRenderer() {
    // The targets are deleted while the context is live. After End, programs still held by shaders
    // see no live context and leave their names alone.
    frame.Release();
    scene.Release();
    sceneLayer.target.Release();
    GlContext::End();
}

void GlRenderer::ReplaceContext(bool gles) {
    // The old names died with their context: forgotten, not deleted, before anything is
    // released that would otherwise delete them in the new one.
    GlContext::End();
    GlContext::Begin(gles);
    frame = Target{};
    scene = Target{};
    // The layer's pixels are gone, not which surfaces have held still: it is drawn again with
    // the same ones, so that where two meet the same one shows as without the loss.
    sceneLayer.target = Target{};
    sceneLayer.cache.Invalidate();
    // Present and ReadPixels have nothing to show until RenderFrame runs again.
    hasFrame = false;
    lightPasses.clear();  // their cached layers were GPU contents, now lost
    state = State{};
}

void GlRenderer::SetSize(glm::ivec2 pixels) {
    // A minimised window may report 0, which is no valid picture size: (0, 720) becomes (1, 720).
    // The targets follow at the next EnsureFrameTargets.
    size = glm::max(pixels, glm::ivec2(1));
    Screen::SetSize(size.x, size.y);
}

void GlRenderer::SetRenderScale(float scale) {
    renderScale = std::clamp(scale, MIN_RENDER_SCALE, 1.0f);
}

// Returns true when the storage is new and its contents undefined, so callers must then drop what
// they believed it held. The new framebuffer is left bound.
bool GlRenderer::Target::Ensure(glm::ivec2 pixels, RenderStats& stats) {
    if (framebuffer && size == pixels) {
        return false;
    }
    Release();
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenRenderbuffers(1, &color);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, pixels.x, pixels.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, pixels.x, pixels.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    stats.textureAllocations += 2;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("RENDER: the {}x{} frame buffer is incomplete", pixels.x, pixels.y);
    }
    size = pixels;
    return true;
}

void GlRenderer::Target::Release() {
    // GL ignores the name 0 here, so releasing an empty target is harmless.
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &color);
    glDeleteRenderbuffers(1, &depth);
    *this = Target{};
}

void GlRenderer::EnsureFrameTargets() {
    if (frame.Ensure(size, stats)) {
        hasFrame = false;
    }
    // A size of 1920x1080 at scale 0.75 gives 1440x810. Rounding may reach 0 for tiny sizes, hence
    // the lower bound of 1.
    const glm::ivec2 scaled =
        glm::max(glm::ivec2(glm::round(glm::vec2(size) * renderScale)), glm::ivec2(1));
    if (scaled == size) {
        // At full size the cameras need no target of their own, and without one RenderFrame skips
        // the stretching blit.
        scene.Release();
    } else {
        scene.Ensure(scaled, stats);
    }
    // The layer must match the scene target's size, as Copy moves pixels to the same place. New
    // storage holds no surfaces yet, so the cache is told to start over.
    if (keepsStillSurfaces && sceneLayer.target.Ensure(Scene().size, stats)) {
        sceneLayer.cache.Invalidate();
    }
}

// Targets come first, then the gathered scene and its light globals, which the cameras read. The
// cameras draw in the order `world` gives, the scene is stretched to the frame, and the interface
// comes last at full resolution.
void GlRenderer::RenderFrame(const SceneRuntime& runtime, const UIDrawList* uiList) {
    EnsureFrameTargets();
    stats.drawCalls = 0;
    stats.triangles = 0;
    stats.cachedDraws = 0;
    sceneLayer.drawnThisFrame = false;
    world.Gather(runtime);
    Light::PublishGlobals(world.MainLight());
    state = State{};
    // Clockwise is the winding ApplyState uses for unmirrored models; it is set here beside the
    // reset of the cached state.
    glFrontFace(GL_CW);

    // The frame starts black so that a scene without a screen camera still reads back.
    glBindFramebuffer(GL_FRAMEBUFFER, Scene().framebuffer);
    glViewport(0, 0, Scene().size.x, Scene().size.y);
    // glClear leaves depth untouched while depth writes are off, as the last draw of the previous
    // frame may have left them.
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    stats.shadowPassSeconds = 0;
    for (Camera* camera : world.Cameras()) {
        if (!camera->GetReplacementShader()) {
            RenderCamera(*camera);
            continue;
        }
        // Cameras with a replacement shader are timed as shadow passes. Without glFinish the
        // figure covers the issuing of commands only, as the GPU runs them later.
        const auto start = std::chrono::steady_clock::now();
        RenderCamera(*camera);
        if (syncedPassTimes) {
            glFinish();
        }
        stats.shadowPassSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    stats.cameras = static_cast<int>(world.Cameras().size());
    // Only colour is copied, so GL_LINEAR is allowed and smooths the enlargement.
    if (scene.framebuffer) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, scene.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame.framebuffer);
        glBlitFramebuffer(0, 0, scene.size.x, scene.size.y, 0, 0, size.x, size.y,
                          GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }
    if (uiList) {
        glBindFramebuffer(GL_FRAMEBUFFER, frame.framebuffer);
        glViewport(0, 0, size.x, size.y);
        stats.drawCalls += ui.Draw(*uiList, size, stats);
        // The interface pass sets GL state without updating the cache, so the cached values no
        // longer hold.
        state = State{};
    }
    glBindVertexArray(0);
    hasFrame = true;
}

void GlRenderer::RenderCamera(Camera& camera) {
    GLuint target = Scene().framebuffer;
    glm::vec4 r = camera.GetPixelRect();
    if (camera.targetTexture) {
        target = GlTexture::Framebuffer(*camera.targetTexture, stats);
        if (!target) {
            return;  // reported once by GlTexture
        }
    } else {
        const glm::vec2 scale = glm::vec2(Scene().size) / glm::vec2(size);
        // The rectangle comes in full-size pixels. With a 1920x1080 frame and a 960x540 scene,
        // (960, 0, 960, 1080) becomes (480, 0, 480, 540).
        r *= glm::vec4(scale, scale);
    }
    const glm::ivec4 rect(std::lround(r.x), std::lround(r.y), std::lround(r.z), std::lround(r.w));
    const glm::mat4 viewProjection = camera.GetProjectionMatrix() * camera.GetWorldToCameraMatrix();
    // The light pass and the scene layer both walk `draws`, so it must be filled for this camera
    // before either starts.
    Collect(camera, viewProjection);
    const glm::vec3 eye = camera.GetTransform()->GetPosition();
    const RenderTexture* texture = camera.targetTexture.get();
    // The layers of a light pass stand in for its clear, so it must clear all it draws.
    const bool ownsTexture = camera.clearFlags == CameraClearFlags::SolidColor ||
                             (camera.clearFlags == CameraClearFlags::Depth && texture &&
                              texture->format == TextureFormat::Depth);
    if (texture && camera.GetReplacementShader() && ownsTexture) {
        RenderLightPass(camera, target, rect, viewProjection, eye);
    } else {
        if (texture) {
            // Plain drawing overwrites the texture, so a light pass that used it earlier may no
            // longer rely on what it knew, and readers of the revision must see a change.
            ForgetLightPass(*texture);
            camera.targetTexture->MarkChanged();
        }
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        glViewport(rect.x, rect.y, rect.z, rect.w);
        if (KeepsSceneLayer(camera)) {
            RenderSceneLayer(camera, target, rect, viewProjection, eye);
        } else {
            Clear(camera, rect);
            for (const DrawItem& item : draws) {
                Draw(item, viewProjection, eye);
            }
        }
    }
    camera.NotifyPostRender();
}

void GlRenderer::Clear(const Camera& camera, const glm::ivec4& rect) {
    if (camera.clearFlags == CameraClearFlags::Nothing) {
        return;
    }
    // Clearing ignores the viewport; the scissor keeps it inside the camera's rectangle.
    glEnable(GL_SCISSOR_TEST);
    // The scissor test is turned off again below, as the draws that follow rely on the viewport
    // alone.
    glScissor(rect.x, rect.y, rect.z, rect.w);
    glDepthMask(GL_TRUE);
    // Keeps the cache in step with the glDepthMask call above; otherwise ApplyState could skip
    // turning depth writes off.
    state.zWrite = 1;
    GLbitfield bits = GL_DEPTH_BUFFER_BIT;
    if (camera.clearFlags == CameraClearFlags::SolidColor) {
        const Color& c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    glClear(bits);
    glDisable(GL_SCISSOR_TEST);
}

// Draws a shadow map from two parts: casters that hold still, kept in `pass.layer`, and the
// others, drawn over a copy of it. It also records which part of the map changed, so
// RenderSceneLayer can limit its own redrawing.
void GlRenderer::RenderLightPass(Camera& camera, GLuint target, const glm::ivec4& rect,
                                 const glm::mat4& viewProjection, const glm::vec3& eye) {
    const RenderTexture& texture = *camera.targetTexture;
    LightPass& pass = LightPassOf(camera.targetTexture);
    const RenderTexture* layerTexture = pass.layer.get();
    // Copying depth between framebuffers needs equal depth formats, and the boxes need equal
    // sizes, so a layer that differs in any of these is replaced.
    if (!layerTexture || layerTexture->width != texture.width ||
        layerTexture->height != texture.height || layerTexture->format != texture.format ||
        layerTexture->depthBits != texture.depthBits) {
        pass.layer = std::make_shared<RenderTexture>(texture.width, texture.height,
                                                     texture.depthBits, texture.format);
        pass.layer->name = texture.name + " (still casters)";
        pass.cache.Invalidate();
    }
    casters.clear();
    for (const DrawItem& item : draws) {
        // One item per draw, in the same order, so that `cachedCasters[i]` speaks of `draws[i]`.
        casters.push_back(LayerItem(*item.mesh, item.range, item.model));
    }
    const Color& c = camera.backgroundColor;
    const LayerCache::View view{viewProjection,
                                glm::vec4(rect),
                                glm::vec4(c.r, c.g, c.b, c.a),
                                glm::ivec2(texture.width, texture.height),
                                camera.GetReplacementShader().get(),
                                eye};
    const LayerCache::Action action = pass.cache.Plan(view, casters, cachedCasters);
    if (action == LayerCache::Action::Keep) {
        // The texture still holds the right picture. Its revision stays as it was, which tells
        // RenderSceneLayer that no shadow moved.
        return;
    }
    // Whatever reads the texture learns where it changed.
    camera.targetTexture->MarkChanged();
    pass.viewProjection = viewProjection;
    // An empty `changed` means the map may differ anywhere. It stays so after a change of view, or
    // when a changed caster reaches behind the light.
    pass.changed.reset();
    if (!pass.cache.ViewChanged()) {
        pass.changed = ShadowReach::Changed(viewProjection, pass.cache.Changed(), texture.width);
    }
    const GLuint layer = GlTexture::Framebuffer(*pass.layer, stats);
    if (!layer) {
        // The layer was never drawn, so the next Plan must not count on it.
        pass.cache.Invalidate();
        return;  // reported once by GlTexture
    }
    glViewport(rect.x, rect.y, rect.z, rect.w);
    if (action == LayerCache::Action::RebuildCache) {
        glBindFramebuffer(GL_FRAMEBUFFER, layer);
        Clear(camera, rect);
        DrawCached(true, viewProjection, eye);
    }
    // A map without depth bits has no depth to copy, and a depth-only one has no colour.
    GLbitfield copied = texture.depthBits > 0 ? GL_DEPTH_BUFFER_BIT : 0;
    if (texture.format != TextureFormat::Depth) {
        copied |= GL_COLOR_BUFFER_BIT;
    }
    // The copy takes the place of a clear and leaves `target` bound for the remaining casters. Its
    // depth lets them be hidden by the still ones.
    Copy(layer, target, rect, copied);
    DrawCached(false, viewProjection, eye);
}

// Draws the items whose flag equals `cached`, in their sorted order. `cachedCasters` must come
// from a Plan made for the current `draws`.
void GlRenderer::DrawCached(bool cached, const glm::mat4& viewProjection, const glm::vec3& eye) {
    for (size_t i = 0; i < draws.size(); ++i) {
        if (cachedCasters[i] == cached) {
            Draw(draws[i], viewProjection, eye);
        }
    }
}

// There is one scene layer, so only the first fitting camera of a frame uses it; a second would
// overwrite it with its own view. The camera must clear to a colour because the copied layer
// replaces everything in its rectangle.
bool GlRenderer::KeepsSceneLayer(const Camera& camera) const {
    return keepsStillSurfaces && !sceneLayer.drawnThisFrame && !camera.targetTexture &&
           !camera.GetReplacementShader() && camera.clearFlags == CameraClearFlags::SolidColor;
}

// Composes the picture from the kept layer and the draws that are not in it. When only shadows
// moved, the layer is patched where they fall instead of being rebuilt. Expects `target` bound and
// the viewport set, as RenderCamera leaves them.
void GlRenderer::RenderSceneLayer(const Camera& camera, GLuint target, const glm::ivec4& rect,
                                  const glm::mat4& viewProjection, const glm::vec3& eye) {
    SceneLayer& layer = sceneLayer;
    layer.drawnThisFrame = true;
    SceneLayerItems();
    const ShaderProperty* global = Shader::Globals().Find(ShadowMapId());
    const std::shared_ptr<Texture> map = global ? global->texture : nullptr;
    LightPass* pass = nullptr;
    const std::optional<ShadowReach::Region> shadowChange = ShadowChangeSinceLayer(map.get(), pass);
    if (!shadowChange) {
        layer.cache.Invalidate();  // its surfaces were lit by another shadow map
    }
    const Color& c = camera.backgroundColor;
    const LayerCache::View view{viewProjection, glm::vec4(rect), glm::vec4(c.r, c.g, c.b, c.a),
                                Scene().size,   nullptr,         eye};
    const LayerCache::Action action = layer.cache.Plan(view, casters, cachedCasters);
    // Notes which shadow map, at which revision, lit the layer. The next frame's
    // ShadowChangeSinceLayer compares against it, so it runs after the change has been looked up.
    const auto remember = [&] {
        layer.shadowMap = map;
        layer.shadowRevision = map ? map->revision : 0;
    };
    const int cached =
        static_cast<int>(std::count(cachedCasters.begin(), cachedCasters.end(), true));
    // With nothing held still, drawing straight to the target saves the layer's copy.
    if (cached == 0) {
        Clear(camera, rect);
        DrawCached(false, viewProjection, eye);
        remember();
        return;
    }
    if (action == LayerCache::Action::RebuildCache) {
        glBindFramebuffer(GL_FRAMEBUFFER, layer.target.framebuffer);
        Clear(camera, rect);
        DrawCached(true, viewProjection, eye);
    }
    Copy(layer.target.framebuffer, target, rect, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // A layer rebuilt just now was lit by the current map already. Otherwise `pass` is set only
    // when the map moved on by one known change.
    if (action != LayerCache::Action::RebuildCache && pass && shadowChange) {
        const ShadowReach::Region redrawn =
            RedrawShadowed(*pass, *shadowChange, rect, viewProjection, eye);
        for (const ShadowReach::Rect& r : redrawn.Rects()) {
            const glm::ivec4 box(r.x, r.y, r.z - r.x, r.w - r.y);
            // Puts the fresh pixels back into the layer for later frames. Colour is enough, since
            // a shadow does not alter depth.
            Copy(target, layer.target.framebuffer, box, GL_COLOR_BUFFER_BIT);
        }
        // Copy left the layer's framebuffer bound, and the remaining draws belong in the target.
        glBindFramebuffer(GL_FRAMEBUFFER, target);
    }
    remember();
    DrawCached(false, viewProjection, eye);
    stats.cachedDraws = cached;
}

void GlRenderer::SceneLayerItems() {
    casters.clear();
    bool inOrder = true;
    for (const DrawItem& item : draws) {
        const Shader& shader = *item.shader;
        // Once false, `inOrder` stays false: of opaque, opaque, transparent, opaque only the first
        // two may be kept, because the last could otherwise move ahead of the transparent one.
        const GlProgram* program = GlProgram::Get(shader, stats);
        // Opaque surfaces that test and write depth come out the same in any order; the first
        // draw that does not ends those that may be drawn ahead of the rest.
        inOrder = inOrder && program && shader.blend == BlendMode::Opaque && shader.zWrite &&
                  shader.zTest && item.material->GetRenderQueue() < Shader::QUEUE_TRANSPARENT;
        LayerCache::Item c = LayerItem(*item.mesh, item.range, item.model);
        if (program) {
            // The map's revision is left out of the look because ShadowChangeSinceLayer follows
            // it; with it, each moving shadow would make all its receivers look changed.
            // `receiveShadows` is set per draw, not as a property, so it is mixed in here.
            c.look = program->Look(shader, &item.material->Properties(), ShadowMapId()) ^
                     static_cast<uint64_t>(item.receiveShadows);
        }
        // A surface that follows the clock never holds still.
        c.cacheable = inOrder && program->time < 0;
        casters.push_back(c);
    }
}

// Three answers: nullopt when the change is unknown and the layer must go, an empty region when
// the shadows are the same, or the changed places with `pass` set to the light pass that drew
// them.
std::optional<ShadowReach::Region> GlRenderer::ShadowChangeSinceLayer(const Texture* map,
                                                                      LightPass*& pass) {
    pass = nullptr;
    // A destroyed map locks to null and so differs from a live one. Null on both sides means no
    // map then and now, which counts as unchanged.
    if (map != sceneLayer.shadowMap.lock().get()) {
        return std::nullopt;
    }
    if (!map || map->revision == sceneLayer.shadowRevision) {
        return ShadowReach::Region{};
    }
    for (LightPass& p : lightPasses) {
        if (p.target.lock().get() == map) {
            pass = &p;
        }
    }
    // `changed` describes the latest step only. A layer lit at revision 7 can be patched for 8,
    // but at 9 the step from 7 to 8 is lost.
    if (!pass || map->revision != sceneLayer.shadowRevision + 1 || !pass->changed) {
        return std::nullopt;
    }
    return pass->changed;
}

// Draws the kept receivers again where changed texels may fall on them, and returns the rectangles
// touched. The target must already hold the layer's colour and depth: a surface then meets its own
// depth, passes the LEQUAL test and replaces its colour, while hidden parts stay hidden.
ShadowReach::Region GlRenderer::RedrawShadowed(const LightPass& pass,
                                               const ShadowReach::Region& changed,
                                               const glm::ivec4& rect,
                                               const glm::mat4& viewProjection,
                                               const glm::vec3& eye) {
    ShadowReach::Region written;
    glEnable(GL_SCISSOR_TEST);
    for (size_t i = 0; i < draws.size(); ++i) {
        const GlProgram* program = GlProgram::Get(*draws[i].shader, stats);
        if (!cachedCasters[i] || !draws[i].receiveShadows || !program ||
            !program->Reads(ShadowMapId())) {
            continue;
        }
        // The pixels of this receiver under each changed place, boxes that overlap joined.
        ShadowReach::Region boxes;
        for (const ShadowReach::Rect& r : changed.Rects()) {
            const glm::ivec4 b =
                ShadowReach::OnScreen(pass.viewProjection, viewProjection, rect, casters[i], r);
            if (b.z > 0 && b.w > 0) {
                // From position and size to two corners: (10, 20, 30, 40) becomes (10, 20, 40,
                // 60).
                boxes.Add(ShadowReach::Rect(b.x, b.y, b.x + b.z, b.y + b.w));
            }
        }
        // Joined boxes spare drawing the same pixels twice, and a Region's limit bounds the draws
        // per receiver to six.
        for (const ShadowReach::Rect& b : boxes.Rects()) {
            glScissor(static_cast<GLint>(b.x), static_cast<GLint>(b.y),
                      static_cast<GLsizei>(b.z - b.x), static_cast<GLsizei>(b.w - b.y));
            Draw(draws[i], viewProjection, eye);
            // Joining may take in pixels that were not redrawn. Those still equal the layer's, so
            // copying them back changes nothing.
            written.Add(b);
        }
    }
    glDisable(GL_SCISSOR_TEST);
    return written;
}

GlRenderer::LightPass& GlRenderer::LightPassOf(const std::shared_ptr<RenderTexture>& target) {
    // Passes whose texture is gone are dropped first, along with their layers. This may move the
    // other entries, so a returned reference must not be kept across calls.
    std::erase_if(lightPasses, [](const LightPass& p) { return p.target.expired(); });
    for (LightPass& pass : lightPasses) {
        if (pass.target.lock() == target) {
            return pass;
        }
    }
    LightPass& pass = lightPasses.emplace_back();
    pass.target = target;
    return pass;
}

void GlRenderer::ForgetLightPass(const RenderTexture& target) {
    for (LightPass& pass : lightPasses) {
        if (pass.target.lock().get() == &target) {
            pass.cache.Invalidate();
            pass.changed.reset();  // drawn by another camera: changed anywhere
        }
    }
}

void GlRenderer::Collect(const Camera& camera, const glm::mat4& viewProjection) {
    // The items borrow pointers to meshes, materials and shaders, so the list serves one camera's
    // pass and is filled anew for the next.
    draws.clear();
    const Shader* replacement = camera.GetReplacementShader().get();
    const std::string& tag = camera.GetReplacementTag();
    const Transform* eye = camera.GetTransform();
    const glm::vec3 eyePosition = eye->GetPosition();
    const glm::vec3 forward = eye->Forward();

    auto accepts = [&](const Shader& own) {
        // With a replacement shader and a tag, only materials whose own shader has the same value
        // for that tag are drawn; an empty tag lets all of them through.
        return !replacement || tag.empty() || own.GetTag(tag) == replacement->GetTag(tag);
    };
    for (const MeshRenderer* r : world.Renderers()) {
        // The test for no materials also protects the `size() - 1` below from wrapping round.
        if (!camera.DrawsLayer(r->GetGameObject()->GetLayer()) || r->materials.empty() ||
            (replacement && !r->castShadows)) {
            continue;
        }
        const MeshFilter* filter = r->GetComponent<MeshFilter>();
        const Mesh* mesh = filter ? filter->mesh.get() : nullptr;
        if (!mesh || mesh->indices.empty()) {
            continue;
        }
        const glm::mat4 model = r->GetTransform()->GetLocalToWorldMatrix();
        if (OutsideView(*mesh, viewProjection * model)) {
            continue;
        }
        for (int i = 0; i < mesh->SubMeshCount(); ++i) {
            // Submeshes beyond the last material share it: three submeshes with two materials use
            // 0, 1, 1.
            const size_t slot = std::min(static_cast<size_t>(i), r->materials.size() - 1);
            const Material* material = r->materials[slot].get();
            if (!material || !accepts(*material->GetShader())) {
                continue;
            }
            const Shader* shader = replacement ? replacement : material->GetShader().get();
            const DrawOrder order =
                DrawOrder::Of(*mesh, model, material->GetRenderQueue(), eyePosition, forward,
                              static_cast<int>(draws.size()));
            draws.push_back(
                {mesh, mesh->GetSubMesh(i), material, shader, model, r->receiveShadows, order});
        }
    }
    const glm::vec3 right = eye->Right(), up = eye->Up();
    for (ParticleSystem* p : world.Particles()) {
        // Replacement passes leave particles out, so they cast no shadow.
        if (p->GetParticleCount() == 0 || !p->material ||
            !camera.DrawsLayer(p->GetGameObject()->GetLayer()) || replacement) {
            continue;
        }
        const Mesh& mesh = p->BuildBillboards(right, up);
        const DrawOrder order =
            DrawOrder::At(p->GetTransform()->GetPosition(), p->material->GetRenderQueue(),
                          eyePosition, forward, static_cast<int>(draws.size()));
        // The billboards are drawn with an identity model matrix, so their vertices count as world
        // positions. They receive no shadows.
        draws.push_back({&mesh, mesh.GetSubMesh(0), p->material.get(),
                         p->material->GetShader().get(), glm::mat4(1.0f), false, order});
    }
    std::sort(draws.begin(), draws.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.order < b.order; });
}

// Calls GL only where the shader's wish differs from `state`. Code that changes any of these
// settings elsewhere must update or reset `state`, as Clear does, or a needed call is skipped.
void GlRenderer::ApplyState(const Shader& shader, bool mirrored) {
    const int blend = static_cast<int>(shader.blend);
    if (blend != state.blend) {
        state.blend = blend;
        if (shader.blend == BlendMode::Opaque) {
            glDisable(GL_BLEND);
        } else {
            glEnable(GL_BLEND);
            // Alpha of the frame stays opaque so screenshots are too.
            glBlendFuncSeparate(
                GL_SRC_ALPHA, shader.blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA,
                GL_ZERO, GL_ONE);
        }
    }
    if (static_cast<int>(shader.zWrite) != state.zWrite) {
        state.zWrite = shader.zWrite;
        glDepthMask(shader.zWrite ? GL_TRUE : GL_FALSE);
    }
    if (static_cast<int>(shader.zTest) != state.zTest) {
        state.zTest = shader.zTest;
        if (shader.zTest) {
            glEnable(GL_DEPTH_TEST);
            // Equal depth passes, which RedrawShadowed needs to draw a surface over itself.
            glDepthFunc(GL_LEQUAL);
        } else {
            glDisable(GL_DEPTH_TEST);
        }
    }
    const int cull = static_cast<int>(shader.cull);
    if (cull != state.cull) {
        state.cull = cull;
        if (shader.cull == CullMode::Off) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glCullFace(shader.cull == CullMode::Back ? GL_BACK : GL_FRONT);
        }
    }
    // A mirroring transform turns clockwise triangles anticlockwise.
    if (static_cast<int>(mirrored) != state.mirrored) {
        state.mirrored = mirrored;
        glFrontFace(mirrored ? GL_CCW : GL_CW);
    }
}

void GlRenderer::Draw(const DrawItem& item, const glm::mat4& viewProjection, const glm::vec3& eye) {
    const Shader* shader = item.shader;
    const GlProgram* program = GlProgram::Get(*shader, stats);
    if (!program) {
        // `shader` changes along with the program, so render state and default properties also
        // come from the error shader. If that fails too, the item is left out.
        shader = Shader::Error().get();
        program = GlProgram::Get(*shader, stats);
        if (!program) {
            return;
        }
    }
    GlMesh* mesh = GlMesh::Bind(*item.mesh, stats);
    if (!mesh) {
        return;
    }
    if (program != state.program) {
        state.program = program;
        program->Use();
    }
    // A scale of (-1, 1, 1) has determinant -1 and mirrors; (-1, -1, 1) has 1 and is a mere half
    // turn.
    ApplyState(*shader, glm::determinant(glm::mat3(item.model)) < 0);
    // A built-in the program lacks has location -1, which glUniform calls ignore, so none of these
    // needs a test.
    glUniformMatrix4fv(program->matrixVP, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniformMatrix4fv(program->objectToWorld, 1, GL_FALSE, glm::value_ptr(item.model));
    const glm::mat3 normal = NormalMatrix(item.model);
    glUniformMatrix3fv(program->normalMatrix, 1, GL_FALSE, glm::value_ptr(normal));
    glUniform3fv(program->cameraPosition, 1, glm::value_ptr(eye));
    glUniform1f(program->receiveShadows, item.receiveShadows ? 1.0f : 0.0f);
    glUniform4f(program->time, Time::time(), 0, 0, 0);
    program->ApplyProperties(*shader, &item.material->Properties(), stats);
    mesh->Draw(item.range);
    ++stats.drawCalls;
    stats.triangles += item.range.indexCount / 3;
}

// Draws one triangle with each listed shader, so that compiling and the driver's first-draw work
// happen now and not during a frame.
void GlRenderer::WarmUp() {
    EnsureFrameTargets();
    Mesh triangle;
    // Clockwise as seen from the eye, the front side under GL_CW.
    triangle.vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, -1, 0}};
    triangle.normals = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
    triangle.uv = {{0, 0}, {0, 1}, {1, 0}};
    triangle.colors = {glm::vec4(1), glm::vec4(1), glm::vec4(1)};
    triangle.indices = {0, 1, 2};
    // A few pixels of the frame: the driver compiles for the state and targets it draws with.
    glBindFramebuffer(GL_FRAMEBUFFER, frame.framebuffer);
    glViewport(0, 0, 4, 4);
    state = State{};
    glFrontFace(GL_CW);
    for (const std::shared_ptr<Shader>& shader : Shader::All()) {
        const Material material(shader);
        Draw(
            {&triangle, triangle.GetSubMesh(0), &material, shader.get(), glm::mat4(1.0f), true, {}},
            glm::mat4(1.0f), glm::vec3(0, 0, -1));
    }
    // Waits until the driver has really done the work before returning.
    glFinish();
    glBindVertexArray(0);
    // The frame now holds test triangles, which must not be shown or read as a picture.
    hasFrame = false;
}

bool GlRenderer::ReadPixels(Texture& out) {
    if (!hasFrame) {
        Log::Error("RENDER: no frame has been rendered yet, nothing to read");
        return false;
    }
    out.width = size.x;
    out.height = size.y;
    // Widened to size_t before multiplying, so a large picture does not overflow int. glReadPixels
    // delivers rows bottom to top, the order Texture keeps.
    out.pixels.resize(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame.framebuffer);
    // Packs rows without padding, matching the buffer sized above.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    out.MarkChanged();
    return true;
}

// `out` gives the picture's size on entry and receives its pixels. Only this camera is drawn:
// shadow maps keep what their last pass left in them.
bool GlRenderer::CaptureCamera(const SceneRuntime& runtime, Camera& camera, Texture& out) {
    if (out.width <= 0 || out.height <= 0) {
        Log::Error("RENDER: cannot picture a camera at {}x{}", out.width, out.height);
        return false;
    }
    auto target = std::make_shared<RenderTexture>(out.width, out.height, 24, TextureFormat::RGBA8);
    target->name = "camera capture";
    const GLuint framebuffer = GlTexture::Framebuffer(*target, stats);
    if (!framebuffer) {
        return false;  // reported by GlTexture
    }
    // Gathered afresh: objects may have gone since the last frame.
    world.Gather(runtime);
    Light::PublishGlobals(world.MainLight());
    state = State{};
    glFrontFace(GL_CW);
    // With a target texture set, RenderCamera draws into it and leaves the frame and the scene
    // layer alone. The camera's own target is put back right after.
    std::shared_ptr<RenderTexture> previous = std::exchange(camera.targetTexture, target);
    RenderCamera(camera);
    camera.targetTexture = std::move(previous);

    out.pixels.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, out.width, out.height, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindVertexArray(0);
    out.MarkChanged();
    return true;  // the target's GPU side goes with its last reference, here
}

void GlRenderer::Present(const Pillarbox& picture) {
    if (!hasFrame) {
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The bars beside a pillarboxed picture.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const glm::ivec2 end = picture.origin + picture.size;
    // A picture of the frame's own size is copied pixel for pixel; any other is smoothed while it
    // is stretched.
    glBlitFramebuffer(0, 0, size.x, size.y, picture.origin.x, picture.origin.y, end.x, end.y,
                      GL_COLOR_BUFFER_BIT, picture.size == size ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace Engine
