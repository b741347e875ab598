#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

/// Decides how little a light pass (a camera with a replacement shader drawing into its own
/// texture) must redraw. Light passes draw the same depth (or mask) whatever the order of
/// their casters, so the texture can be kept in two layers: the casters that have held still
/// for a while, drawn once into a cached copy, and the rest, drawn over a copy of that each
/// frame. When nothing has changed at all, the texture already holds the frame's picture.
///
/// A caster holds still when its mesh (serial and revision), index range and matrix are
/// those of the previous frame. Bookkeeping only; the renderer does the drawing. Steady
/// frames allocate nothing.
class LightPassCache {
public:
    /// Frames a caster must hold still before it joins the cached layer.
    static constexpr int STILL_FRAMES = 8;

    struct Caster {
        uint64_t mesh = 0;  // Mesh::GetSerial
        uint32_t revision = 0;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        glm::mat4 model{1.0f};
    };
    /// Everything besides the casters that decides the picture.
    struct View {
        glm::mat4 viewProjection{1.0f};
        glm::vec4 pixelRect{0.0f};
        glm::vec4 clearColor{0.0f};
        glm::ivec2 targetSize{0};
        const void* shader = nullptr;
    };
    enum class Action {
        Keep,          // the texture holds this frame's picture already
        DrawMoving,    // copy the cached layer, then draw the casters outside it
        RebuildCache,  // draw the cached layer anew, then as DrawMoving
    };

    /// Plans this frame's pass over `casters`; `cached[i]` is set to whether caster i is in
    /// the cached layer (on RebuildCache: whether to draw it into the cache).
    Action Plan(const View& view, std::span<const Caster> casters, std::vector<bool>& cached);
    /// Forgets the texture's content (something else drew into it).
    void Invalidate() { hasView = false; }

private:
    struct Tracked {
        Caster caster;
        int stillFrames;
    };
    std::vector<Caster> layer;     // the cached layer, by key
    std::vector<Caster> drawn;     // what the texture holds, by key
    std::vector<Tracked> tracked;  // the previous frame's casters, by key
    std::vector<Tracked> scratch;
    View view;
    bool hasView = false;
};

}  // namespace Engine
