#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <optional>
#include <span>

#include "engine/render/LayerCache.h"

namespace Engine {

/// Where a change to a shadow map reaches on the screen: the light's view of the casters that
/// moved gives the texels that changed, and a surface that receives the shadow can differ only
/// where it looks those texels up.
namespace ShadowReach {

/// Texels around a changed one that a lookup may still read: the filter's reach and the
/// normal offset of the lookup.
constexpr float LOOKUP_TEXELS = 5.0f;

/// A rectangle (x0, y0, x1, y1); empty when x0 > x1.
using Rect = glm::vec4;
constexpr Rect EMPTY{1, 1, -1, -1};

/// A few rectangles that hold every changed place between them: one that overlaps another
/// joins it, and when there are too many the two whose joining adds least join.
struct Region {
    static constexpr int MOST = 6;
    std::array<Rect, MOST> rects{};
    int count = 0;

    void Add(Rect r);
    std::span<const Rect> Rects() const { return {rects.data(), static_cast<size_t>(count)}; }
};

/// The boxes of `items`' bounds as the light sees them through `lightViewProjection`, in its
/// normalised device coordinates, each grown by LOOKUP_TEXELS of a `texels`-wide map; nullopt
/// when the light sees one behind it.
std::optional<Region> Changed(const glm::mat4& lightViewProjection,
                              std::span<const LayerCache::Item> items, int texels);

/// The pixels of `viewport` (x, y, width, height) where a receiver, `item`, may look up texels
/// in `changed`: (x, y, width, height), empty (zero width) when none, the whole viewport when
/// the part of it in question reaches behind the eye.
glm::ivec4 OnScreen(const glm::mat4& lightViewProjection, const glm::mat4& viewProjection,
                    const glm::ivec4& viewport, const LayerCache::Item& item, const Rect& changed);

}  // namespace ShadowReach

}  // namespace Engine
