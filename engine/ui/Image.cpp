/*
 * Draws a sprite, or a plain colour, as quads or a triangle fan. Populate resolves the sprite,
 * starts a batch with its texture, optionally fits the rectangle to the sprite's proportions and
 * then picks one path: nine slices, a partial fill or a single quad. The helpers rely on that
 * Begin call and only add geometry. Positions and texture coordinates are always cut in step, so a
 * partial image is cropped, not squashed.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Resources.h"
#include "engine/ui/UIDrawWriter.h"

namespace Engine {
namespace {

// Sprite pixels per interface unit at a sprite's default pixelsPerUnit.
constexpr float REFERENCE_PIXELS_PER_UNIT = 100.0f;

glm::vec2 Lerp(glm::vec2 a, glm::vec2 b, glm::vec2 t) {
    return a + (b - a) * t;
}

}  // namespace

void Image::VisitFields(FieldVisitor& v) {
    Graphic::VisitFields(v);
    v.Field("sprite", spritePath);
    v.Field("imageType", type);  // "type" names the component in prefabs
    v.Field("fillMethod", fillMethod);
    v.Field("fillOrigin", fillOrigin);
    v.Field("fillAmount", fillAmount);
    v.Field("fillClockwise", fillClockwise);
    v.Field("preserveAspect", preserveAspect);
}

const std::shared_ptr<Sprite>& Image::GetSprite() {
    if (!spriteResolved) {
        // Set before loading, so a path that yields no sprite is not tried again on every draw.
        spriteResolved = true;
        if (!sprite && !spritePath.empty()) {
            sprite = Resources::Load<Sprite>(spritePath);
        }
    }
    return sprite;
}

// Marking the sprite as resolved makes this value win over the prefab path, even when it is null.
void Image::SetSprite(std::shared_ptr<Sprite> value) {
    sprite = std::move(value);
    spriteResolved = true;
}

void Image::Populate(UIDrawWriter& w, const Rect& rect, const glm::vec4& color) {
    const Sprite* s = GetSprite().get();
    const glm::vec4 uv = s ? s->UvRect() : glm::vec4(0, 0, 1, 1);
    w.Begin(s ? s->texture.get() : nullptr);
    const bool fits = preserveAspect && s && type != ImageType::Sliced;
    const Rect r = fits ? FitAspect(rect, *s) : rect;
    // A sliced image without a sprite or a border has nothing to slice and falls through to the
    // plain quad.
    const bool sliced = type == ImageType::Sliced && s && s->border != glm::vec4(0.0f);
    if (sliced) {
        PopulateSliced(w, r, *s, color);
    } else if (type == ImageType::Filled) {
        PopulateFilled(w, r, uv, color);
    } else {
        w.Quad(r.Min(), r.Max(), {uv.x, uv.y}, {uv.z, uv.w}, color);
    }
}

// Shrinks one side so the rectangle gets the sprite's proportions. Coordinates are relative to the
// pivot, so -min / size recovers it as a fraction. A 100 by 100 rectangle from (-50, -50) has
// pivot 0.5; a 2:1 sprite makes it 100 by 50, starting at (-50, -25). Empty rectangles or sprites
// return unchanged, as the divisions need positive sizes.
Rect Image::FitAspect(const Rect& rect, const Sprite& s) const {
    if (s.rect.z <= 0 || s.rect.w <= 0 || rect.width <= 0 || rect.height <= 0) {
        return rect;
    }
    // The leftover space is shared out as the pivot is placed, like the rectangle itself.
    const glm::vec2 pivot = -rect.Min() / rect.Size();
    const float spriteAspect = s.rect.z / s.rect.w;
    glm::vec2 size = rect.Size();
    if (size.x / size.y > spriteAspect) {
        size.x = size.y * spriteAspect;
    } else {
        size.y = size.x / spriteAspect;
    }
    const glm::vec2 min = rect.Min() + (rect.Size() - size) * pivot;
    return {min.x, min.y, size.x, size.y};
}

// Cuts the rectangle into a 3 by 3 grid: corners keep the border's size, edges stretch along one
// axis and the middle along both. Border sizes are in sprite pixels: at 200 pixels per unit, a
// border of 20 becomes 10 interface units.
void Image::PopulateSliced(UIDrawWriter& w, const Rect& r, const Sprite& s,
                           const glm::vec4& color) {
    const float unitsPerPixel =
        REFERENCE_PIXELS_PER_UNIT / (s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 100.0f);
    glm::vec4 b = s.border * unitsPerPixel;  // left, bottom, right, top
    // Borders wider than the rectangle shrink together.
    if (b.x + b.z > r.width && b.x + b.z > 0) {
        // With borders 30 and 10 in a width of 20, k is 0.5 and they become 15 and 5, so the
        // middle column vanishes instead of turning inside out.
        const float k = r.width / (b.x + b.z);
        b.x *= k;
        b.z *= k;
    }
    if (b.y + b.w > r.height && b.y + b.w > 0) {
        const float k = r.height / (b.y + b.w);
        b.y *= k;
        b.w *= k;
    }
    const glm::vec4 uv = s.UvRect();
    const float tw =
        s.texture && s.texture->width > 0 ? static_cast<float>(s.texture->width) : 1.0f;
    const float th =
        s.texture && s.texture->height > 0 ? static_cast<float>(s.texture->height) : 1.0f;
    const float xs[4] = {r.x, r.x + b.x, r.x + r.width - b.z, r.x + r.width};
    const float ys[4] = {r.y, r.y + b.y, r.y + r.height - b.w, r.y + r.height};
    // Uses the border in unscaled pixels: a border shrunk on screen still shows its whole part of
    // the texture.
    const float us[4] = {uv.x, uv.x + s.border.x / tw, uv.z - s.border.z / tw, uv.z};
    const float vs[4] = {uv.y, uv.y + s.border.y / th, uv.w - s.border.w / th, uv.w};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // Skips cells without area, such as those of a missing border or a squeezed-out
            // middle.
            if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j]) {
                w.Quad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]},
                       {us[i + 1], vs[j + 1]}, color);
            }
        }
    }
}

// Trims the rectangle and the UVs by the same share. With a width of 100, a fill of 0.25 and the
// right origin, the last 25 units show the last quarter of the sprite. Horizontal and vertical
// fills treat an origin other than 1 as left or bottom.
void Image::PopulateFilled(UIDrawWriter& w, const Rect& r, glm::vec4 uv, const glm::vec4& color) {
    const float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fill <= 0) {
        return;
    }
    glm::vec2 min = r.Min(), max = r.Max();
    switch (fillMethod) {
        case FillMethod::Horizontal:
            if (fillOrigin == static_cast<int>(FillOrigin::Right)) {
                min.x = max.x - r.width * fill;
                uv.x = uv.z - (uv.z - uv.x) * fill;
            } else {
                max.x = min.x + r.width * fill;
                uv.z = uv.x + (uv.z - uv.x) * fill;
            }
            break;
        case FillMethod::Vertical:
            if (fillOrigin == static_cast<int>(FillOrigin::Top)) {
                min.y = max.y - r.height * fill;
                uv.y = uv.w - (uv.w - uv.y) * fill;
            } else {
                max.y = min.y + r.height * fill;
                uv.w = uv.y + (uv.w - uv.y) * fill;
            }
            break;
        case FillMethod::Radial360:
            PopulateRadial(w, r, uv, fill, color);
            // The radial fill has added its own triangles, so the quad below must not follow.
            return;
    }
    w.Quad(min, max, {uv.x, uv.y}, {uv.z, uv.w}, color);
}

// Builds a fan around the centre, from the start angle through each corner passed to the end
// angle. Angles grow counterclockwise from the right with y up, hence the negative direction for
// clockwise fills. The start angles follow the origin order bottom, right, top, left.
void Image::PopulateRadial(UIDrawWriter& w, const Rect& r, glm::vec4 uv, float fill,
                           const glm::vec4& color) {
    // The sweep runs over the rectangle seen as a square, so a quarter fill ends at a corner.
    constexpr float PI = std::numbers::pi_v<float>;
    constexpr float QUARTER = PI * 0.5f;
    constexpr float CORNER = PI * 0.25f;
    const float starts[4] = {-QUARTER, 0.0f, QUARTER, PI};
    const float a0 = starts[std::clamp(fillOrigin, 0, 3)];
    const float dir = fillClockwise ? -1.0f : 1.0f;
    const float a1 = a0 + dir * fill * 2.0f * PI;

    const glm::vec2 center = r.Center(), half = r.Size() * 0.5f;
    auto vertexAt = [&](float angle) {
        const glm::vec2 d{std::cos(angle), std::sin(angle)};
        // Dividing by the larger component pushes the direction out to the edge of a square of
        // half-size 1, and `half` stretches that to the rectangle: 45 degrees gives (1, 1), the
        // top right corner.
        const glm::vec2 p = center + d / std::max(std::abs(d.x), std::abs(d.y)) * half;
        const glm::vec2 t =
            r.width > 0 && r.height > 0 ? (p - r.Min()) / r.Size() : glm::vec2(0.5f);
        return w.Vertex(p, Lerp({uv.x, uv.y}, {uv.z, uv.w}, t), color);
    };
    const uint32_t c = w.Vertex(center, Lerp({uv.x, uv.y}, {uv.z, uv.w}, {0.5f, 0.5f}), color);
    uint32_t previous = vertexAt(a0);
    auto edgeTo = [&](uint32_t next) {
        // Clockwise triangles whichever way the sweep turns.
        if (fillClockwise) {
            w.Triangle(c, previous, next);
        } else {
            w.Triangle(c, next, previous);
        }
        previous = next;
    };
    // Corners sit at 45 degrees plus multiples of 90; walk those strictly inside the sweep.
    int k = fillClockwise ? static_cast<int>(std::ceil((a0 - CORNER) / QUARTER)) - 1
                          : static_cast<int>(std::floor((a0 - CORNER) / QUARTER)) + 1;
    // A clockwise half fill from the bottom runs from -90 to -270 degrees. Here k starts at -2,
    // giving corners at -135 and -225; the next, -315, is past the end. With the closing edge that
    // makes three triangles.
    for (;; k += fillClockwise ? -1 : 1) {
        const float corner = CORNER + static_cast<float>(k) * QUARTER;
        // Stops at a corner equal to the end angle too, because the last edge places that vertex.
        if (fillClockwise ? corner <= a1 : corner >= a1) {
            break;
        }
        edgeTo(vertexAt(corner));
    }
    edgeTo(vertexAt(a1));
}

}  // namespace Engine
