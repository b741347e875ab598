/*
 * Draws a texture, set directly or loaded from its path on first use, as a single quad.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIDrawWriter.h"

namespace Engine {

void RawImage::VisitFields(FieldVisitor& v) {
    Graphic::VisitFields(v);
    v.Field("texture", texturePath);
    v.Field("uvRect", uvRect);
}

const std::shared_ptr<Texture>& RawImage::GetTexture() {
    if (!textureResolved) {
        // Set before loading, so a failed load is not repeated on every draw.
        textureResolved = true;
        if (!texture && !texturePath.empty()) {
            texture = Resources::Load<Texture>(texturePath);
        }
    }
    return texture;
}

void RawImage::SetTexture(std::shared_ptr<Texture> value) {
    texture = std::move(value);
    textureResolved = true;
}

void RawImage::Populate(UIDrawWriter& w, const Rect& rect, const glm::vec4& color) {
    w.Begin(GetTexture().get());
    // Turns origin and size into two corners: uvRect (0.5, 0, 0.5, 1) draws the right half.
    w.Quad(rect.Min(), rect.Max(), {uvRect.x, uvRect.y}, {uvRect.x + uvRect.z, uvRect.y + uvRect.w},
           color);
}

}  // namespace Engine
