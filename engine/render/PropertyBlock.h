#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <vector>

#include "engine/render/Texture.h"

namespace Engine {

enum class PropertyKind { Float, Vector, Matrix, Texture };

/// One named shader value. A texture carries its placement as "_Name_ST" reads it:
/// scale in xy, offset in zw.
struct ShaderProperty {
    int id = -1;
    PropertyKind kind = PropertyKind::Float;
    glm::vec4 vector{0.0f};  // a float sits in x, a colour in rgba
    glm::mat4 matrix{1.0f};
    std::shared_ptr<Texture> texture;
    glm::vec4 scaleOffset{1, 1, 0, 0};
};

/// Shader values keyed by property id (Shader::PropertyToID): a material's properties, a
/// shader's defaults, the global values. Setting an existing value never allocates.
class PropertyBlock {
public:
    const ShaderProperty* Find(int id) const;
    void SetFloat(int id, float value);
    void SetVector(int id, const glm::vec4& value);
    void SetMatrix(int id, const glm::mat4& value);
    void SetTexture(int id, std::shared_ptr<Texture> value);
    void SetTextureScale(int id, const glm::vec2& scale);
    void SetTextureOffset(int id, const glm::vec2& offset);
    void Clear() { items.clear(); }
    const std::vector<ShaderProperty>& Items() const { return items; }

private:
    ShaderProperty& Slot(int id, PropertyKind kind);
    std::vector<ShaderProperty> items;
};

}  // namespace Engine
