#pragma once

#include <glm/vec4.hpp>

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace Engine {

class Texture;

/// A whole texture (or the part `uvRect` picks) stretched over the object's rectangle: for
/// pictures made at run time, such as a video player's output.
class RawImage final : public Graphic {
public:
    RawImage() = default;

    /// Part of the texture drawn: x, y, width, height in texture coordinates (0,0 bottom left).
    glm::vec4 uvRect{0, 0, 1, 1};

    void VisitFields(FieldVisitor& v) override;
    void Populate(UIDrawWriter& writer, const Rect& rect, const glm::vec4& vertexColor) override;

    /// The texture drawn; loads the resource named in the prefab on first use.
    const std::shared_ptr<Texture>& GetTexture();
    void SetTexture(std::shared_ptr<Texture> value);

private:
    std::string texturePath;
    std::shared_ptr<Texture> texture;
    bool textureResolved = false;
};

}  // namespace Engine
