#pragma once

#include <glm/vec2.hpp>

#include <cstdint>

#include "engine/core/SceneRuntime.h"
#include "engine/render/Texture.h"
#include "engine/render/UIDrawList.h"

namespace Engine {

class Camera;

/// Counters of the renderer; the allocation counts only ever grow.
struct RenderStats {
    /// GPU buffer storage (re)allocations since start-up.
    uint64_t bufferAllocations = 0;
    /// Texture storage (re)allocations since start-up (render targets included).
    uint64_t textureAllocations = 0;
    /// Texture uploads from pixels since start-up, and their bytes.
    uint64_t textureUploads = 0;
    uint64_t uploadedBytes = 0;
    /// GPU programs compiled and linked since start-up.
    uint64_t programsBuilt = 0;
    /// Draw calls of the last frame (interface included).
    int drawCalls = 0;
    /// Cameras rendered in the last frame.
    int cameras = 0;
    /// Triangles drawn in the last frame (interface included).
    int64_t triangles = 0;
    /// Surfaces of the last frame copied from the scene's cached layer instead of drawn.
    int cachedDraws = 0;
    /// Wall time of the last frame's light-camera passes (see SetSyncedPassTimes).
    double shadowPassSeconds = 0;
};

/// Draws a frame: every camera of the loaded scenes in order (cameras with a target texture
/// first, then by `depth`), each followed by its post-render listeners, then the interface.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Renders one frame of `runtime`'s scenes and then `ui` (may be null) on top.
    virtual void RenderFrame(const SceneRuntime& runtime, const UIDrawList* ui) = 0;
    /// Sets the size of the frame in pixels (the picture's part of the window's drawable).
    virtual void SetSize(glm::ivec2 pixels) = 0;
    virtual glm::ivec2 GetSize() const = 0;
    /// Copies the last rendered frame (RGBA, rows bottom to top); false when there is none.
    virtual bool ReadPixels(Texture& out) = 0;
    /// Renders `camera` alone into a new target of `out`'s size (24-bit depth), reads it into
    /// `out` (RGBA, rows bottom to top), points the camera back and frees the target; false
    /// with one error line when it cannot.
    virtual bool CaptureCamera(const SceneRuntime& runtime, Camera& camera, Texture& out) = 0;
    /// Builds the program of every registered shader and draws once with each, so that the
    /// first frame that needs one does not wait for the driver's compiler.
    virtual void WarmUp() {}
    /// Blocks until the GPU has finished every command (benchmarks).
    virtual void Finish() {}
    /// Draws what cameras show on screen at `scale` (MIN_RENDER_SCALE..1) of the frame's size
    /// and stretches it over the frame; the interface keeps the full size.
    virtual void SetRenderScale(float /*scale*/) {}

    static constexpr float MIN_RENDER_SCALE = 0.25f;

    /// With `on`, waits for the GPU after each light-camera pass so that its time includes the
    /// GPU's work (--stats); without, the time is that of issuing the commands.
    void SetSyncedPassTimes(bool on) { syncedPassTimes = on; }

    /// With `on` (the default), the opaque surfaces that hold still are drawn once into a
    /// cached layer that each frame starts from; without, every surface is drawn every frame.
    /// The pictures are the same.
    void SetKeepsStillSurfaces(bool on) { keepsStillSurfaces = on; }

    const RenderStats& GetStats() const { return stats; }

protected:
    RenderStats stats;
    bool syncedPassTimes = false;
    bool keepsStillSurfaces = true;
};

}  // namespace Engine
