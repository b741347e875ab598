#include "engine/render/ShadowReach.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine::ShadowReach {
namespace {

glm::vec3 Corner(int i, const glm::vec3& lo, const glm::vec3& hi) {
    return {i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
}

// The normalised device box of a box through `toClip`; false when a corner is behind the eye.
bool DeviceBox(const glm::mat4& toClip, const glm::vec3& lo, const glm::vec3& hi, glm::vec3& boxLo,
               glm::vec3& boxHi) {
    boxLo = glm::vec3(INFINITY);
    boxHi = glm::vec3(-INFINITY);
    for (int i = 0; i < 8; ++i) {
        const glm::vec4 c = toClip * glm::vec4(Corner(i, lo, hi), 1.0f);
        if (c.w <= 1e-6f) {
            return false;
        }
        const glm::vec3 d = glm::vec3(c) / c.w;
        boxLo = glm::min(boxLo, d);
        boxHi = glm::max(boxHi, d);
    }
    return true;
}

// The faces of a box by corner number (bit 0: x, bit 1: y, bit 2: z at the high end).
using Face = std::array<int, 4>;
constexpr Face FACES[6] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                           {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};

// A convex polygon of up to a face's four corners and a corner more per cut.
struct Polygon {
    std::array<glm::vec3, 8> points;
    int count = 0;

    void Add(const glm::vec3& p) { points[static_cast<size_t>(count++)] = p; }

    // Keeps the part where axis `axis` times `sign` is at most `limit` times `sign`.
    void Cut(int axis, float sign, float limit) {
        const Polygon in = *this;
        count = 0;
        for (int i = 0; i < in.count; ++i) {
            const glm::vec3& a = in.points[static_cast<size_t>(i)];
            const glm::vec3& b = in.points[static_cast<size_t>((i + 1) % in.count)];
            const float da = sign * (a[axis] - limit), db = sign * (b[axis] - limit);
            if (da <= 0) {
                Add(a);
            }
            if ((da < 0 && db > 0) || (da > 0 && db < 0)) {
                Add(a + (b - a) * (da / (da - db)));
            }
        }
    }
    void CutTo(const Rect& r) {
        Cut(0, -1, r.x);
        Cut(0, 1, r.z);
        Cut(1, -1, r.y);
        Cut(1, 1, r.w);
    }
};

}  // namespace

void Region::Add(Rect r) {
    if (r.x > r.z || r.y > r.w) {
        return;
    }
    const auto area = [](const Rect& a) { return (a.z - a.x) * (a.w - a.y); };
    const auto join = [](const Rect& a, const Rect& b) {
        return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w));
    };
    const auto at = [this](int i) -> Rect& { return rects[static_cast<size_t>(i)]; };
    const auto overlapping = [&] {
        for (int i = 0; i < count; ++i) {
            if (at(i).x <= r.z && r.x <= at(i).z && at(i).y <= r.w && r.y <= at(i).w) {
                return i;
            }
        }
        return -1;
    };
    const auto cheapest = [&] {
        int best = 0;
        for (int i = 1; i < count; ++i) {
            if (area(join(r, at(i))) - area(at(i)) < area(join(r, at(best))) - area(at(best))) {
                best = i;
            }
        }
        return best;
    };
    // Joins what it overlaps (the larger rectangle may then reach others), and when full the
    // one whose joining adds least.
    for (int i = overlapping(); i >= 0 || count == MOST; i = overlapping()) {
        const int taken = i >= 0 ? i : cheapest();
        r = join(r, at(taken));
        at(taken) = at(--count);
    }
    at(count++) = r;
}

std::optional<Region> Changed(const glm::mat4& lightViewProjection,
                              std::span<const LayerCache::Item> items, int texels) {
    const float grow = 2.0f * LOOKUP_TEXELS / static_cast<float>(std::max(texels, 1));
    Region region;
    for (const LayerCache::Item& item : items) {
        glm::vec3 lo, hi;
        if (!DeviceBox(lightViewProjection * item.model, item.boundsMin, item.boundsMax, lo, hi)) {
            return std::nullopt;
        }
        region.Add(Rect(lo.x - grow, lo.y - grow, hi.x + grow, hi.y + grow));
    }
    return region;
}

glm::ivec4 OnScreen(const glm::mat4& lightViewProjection, const glm::mat4& viewProjection,
                    const glm::ivec4& viewport, const LayerCache::Item& item, const Rect& changed) {
    // The receiver's box as the light sees it, face by face, cut to the changed texels: the
    // corners left are those of the part of the box that can look them up.
    const glm::mat4 toLight = lightViewProjection * item.model;
    const glm::mat4 lightToClip = viewProjection * glm::inverse(lightViewProjection);
    glm::vec2 lo(INFINITY), hi(-INFINITY);
    for (const Face& face : FACES) {
        Polygon polygon;
        for (int corner : face) {
            const glm::vec4 c =
                toLight * glm::vec4(Corner(corner, item.boundsMin, item.boundsMax), 1.0f);
            polygon.Add(glm::vec3(c) / c.w);
        }
        polygon.CutTo(changed);
        for (int i = 0; i < polygon.count; ++i) {
            const glm::vec4 c = lightToClip * glm::vec4(polygon.points[i], 1.0f);
            if (c.w <= 1e-6f) {
                return viewport;  // reaches behind the eye
            }
            lo = glm::min(lo, glm::vec2(c) / c.w);
            hi = glm::max(hi, glm::vec2(c) / c.w);
        }
    }
    if (lo.x > hi.x) {
        return {viewport.x, viewport.y, 0, 0};
    }
    // Device to pixels, a pixel wider on each side for the rasteriser's rounding.
    const glm::vec2 size(viewport.z, viewport.w);
    const glm::ivec2 a = glm::clamp(glm::ivec2(glm::floor((lo * 0.5f + 0.5f) * size) - 1.0f),
                                    glm::ivec2(0), glm::ivec2(viewport.z, viewport.w));
    const glm::ivec2 b = glm::clamp(glm::ivec2(glm::ceil((hi * 0.5f + 0.5f) * size) + 1.0f),
                                    glm::ivec2(0), glm::ivec2(viewport.z, viewport.w));
    if (a.x >= b.x || a.y >= b.y) {
        return {viewport.x, viewport.y, 0, 0};
    }
    return {viewport.x + a.x, viewport.y + a.y, b.x - a.x, b.y - a.y};
}

}  // namespace Engine::ShadowReach
