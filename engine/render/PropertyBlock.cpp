/*
 * Keeps shader values in a flat list with one entry per id; every setter goes through Slot, which
 * reuses the entry or appends one.
 */
#include "engine/render/PropertyBlock.h"

namespace Engine {

// The pointer aims into items, so adding a property or clearing the block can leave it dangling.
const ShaderProperty* PropertyBlock::Find(int id) const {
    for (const ShaderProperty& p : items) {
        if (p.id == id) {
            return &p;
        }
    }
    return nullptr;
}

ShaderProperty& PropertyBlock::Slot(int id, PropertyKind kind) {
    for (ShaderProperty& p : items) {
        if (p.id == id) {
            // Only the kind changes here; a value of the former kind stays stored beside the new
            // one.
            p.kind = kind;
            return p;
        }
    }
    ShaderProperty& p = items.emplace_back();
    p.id = id;
    p.kind = kind;
    return p;
}

void PropertyBlock::SetFloat(int id, float value) {
    Slot(id, PropertyKind::Float).vector = {value, 0, 0, 0};
}

void PropertyBlock::SetVector(int id, const glm::vec4& value) {
    Slot(id, PropertyKind::Vector).vector = value;
}

void PropertyBlock::SetMatrix(int id, const glm::mat4& value) {
    Slot(id, PropertyKind::Matrix).matrix = value;
}

void PropertyBlock::SetTexture(int id, std::shared_ptr<Texture> value) {
    Slot(id, PropertyKind::Texture).texture = std::move(value);
}

void PropertyBlock::SetTextureScale(int id, const glm::vec2& scale) {
    // Placement may be set before the texture: the entry then holds a null texture, and a later
    // SetTexture leaves scaleOffset alone.
    ShaderProperty& p = Slot(id, PropertyKind::Texture);
    p.scaleOffset.x = scale.x;
    p.scaleOffset.y = scale.y;
}

void PropertyBlock::SetTextureOffset(int id, const glm::vec2& offset) {
    ShaderProperty& p = Slot(id, PropertyKind::Texture);
    p.scaleOffset.z = offset.x;
    p.scaleOffset.w = offset.y;
}

}  // namespace Engine
