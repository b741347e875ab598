#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

class Mesh;

/// Decides how little a camera must redraw when part of what it draws holds still: the items
/// that have held still for a while are drawn once into a cached layer, and each frame the
/// target starts from a copy of that and only the rest is drawn over it. A light pass draws the
/// same depth (or mask) whatever the order of its casters; a scene camera caches only the
/// opaque surfaces whose order does not matter. When nothing has changed at all, a light
/// pass's texture already holds the frame's picture.
///
/// An item holds still when its mesh (serial and revision), index range, matrix and look
/// (whatever else decides its pixels) are those of the previous frame. The cache also tells
/// what changed since the previous frame, so that what reads the target can redraw only where
/// it did. Bookkeeping only; the renderer does the drawing. Steady frames allocate nothing.
class LayerCache {
public:
    /// Frames an item must hold still before it joins the cached layer.
    static constexpr int STILL_FRAMES = 8;

    struct Item {
        uint64_t mesh = 0;  // Mesh::GetSerial
        uint32_t revision = 0;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        glm::mat4 model{1.0f};
        uint64_t look = 0;
        glm::vec3 boundsMin{0.0f}, boundsMax{0.0f};  // the mesh's, in its own space
        bool cacheable = true;                       // false: always drawn over the layer
        /// The mesh, read during Plan for what its last changes touched (may be null).
        const Mesh* source = nullptr;
    };
    /// Everything besides the items that decides the picture.
    struct View {
        glm::mat4 viewProjection{1.0f};
        glm::vec4 pixelRect{0.0f};
        glm::vec4 clearColor{0.0f};
        glm::ivec2 targetSize{0};
        const void* shader = nullptr;
        glm::vec3 eye{0.0f};
    };
    enum class Action {
        Keep,          // nothing changed: a light pass's texture holds this frame's picture
        DrawMoving,    // copy the cached layer, then draw the items outside it
        RebuildCache,  // draw the cached layer anew, then as DrawMoving
    };

    /// Plans this frame over `items`; `cached[i]` is set to whether item i is in the cached
    /// layer (on RebuildCache: whether to draw it into the cache).
    Action Plan(const View& view, std::span<const Item> items, std::vector<bool>& cached);
    /// Forgets the texture's content (something else drew into it).
    void Invalidate() { hasView = false; }

    /// After Plan: true when the view changed, so that every pixel may have.
    bool ViewChanged() const { return viewChanged; }
    /// After Plan: the items of the previous frame that went or changed, and those of this
    /// frame that came or changed; the pixels they cover are the ones that may differ. An item
    /// whose mesh only grew or changed at its end comes once, bounded by what changed.
    std::span<const Item> Changed() const { return changed; }

private:
    struct Tracked {
        Item item;
        int stillFrames;
    };
    void FindChanges();
    void AddChange(const Item& before, const Item& now);

    std::vector<Item> layer;       // the cached layer, by key
    std::vector<Item> drawn;       // what the previous frame drew, by key
    std::vector<Tracked> tracked;  // this frame's items, by key, once planned
    std::vector<Tracked> scratch;
    std::vector<Item> changed;
    View view;
    bool hasView = false;
    bool viewChanged = true;
};

}  // namespace Engine
