#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/Shader.h"

namespace Engine {

/// A shader with named property values. Copies are independent (textures are shared, not
/// duplicated), so "a new material copied from" another is `std::make_shared<Material>(other)`.
/// Reading a property the material does not set yields the shader's default.
class Material {
public:
    /// A material of `shader` (the error shader when null).
    explicit Material(std::shared_ptr<Shader> shader);
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    std::string name;

    const std::shared_ptr<Shader>& GetShader() const { return shader; }
    void SetShader(std::shared_ptr<Shader> value);

    /// The material's queue if set, else its shader's.
    int GetRenderQueue() const { return renderQueue >= 0 ? renderQueue : shader->renderQueue; }
    /// -1 returns to the shader's queue.
    void SetRenderQueue(int queue) { renderQueue = queue; }

    void SetColor(std::string_view property, const Color& value);
    Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetVector(std::string_view property, const glm::vec4& value);
    glm::vec4 GetVector(std::string_view property) const;
    void SetMatrix(std::string_view property, const glm::mat4& value);
    glm::mat4 GetMatrix(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture> value);
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    void SetTextureOffset(std::string_view property, const glm::vec2& offset);
    glm::vec2 GetTextureOffset(std::string_view property) const;
    void SetTextureScale(std::string_view property, const glm::vec2& scale);
    glm::vec2 GetTextureScale(std::string_view property) const;
    /// True when the material itself sets the property.
    bool HasProperty(std::string_view property) const;

    /// The main colour "_Color".
    Color GetColor() const { return GetColor("_Color"); }
    void SetColor(const Color& value) { SetColor("_Color", value); }
    /// The main texture "_MainTex" and its placement.
    std::shared_ptr<Texture> GetMainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> value) {
        SetTexture("_MainTex", std::move(value));
    }
    glm::vec2 GetMainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(const glm::vec2& offset) { SetTextureOffset("_MainTex", offset); }
    glm::vec2 GetMainTextureScale() const { return GetTextureScale("_MainTex"); }
    void SetMainTextureScale(const glm::vec2& scale) { SetTextureScale("_MainTex", scale); }

    const PropertyBlock& Properties() const { return properties; }

private:
    const ShaderProperty* Lookup(std::string_view property) const;

    std::shared_ptr<Shader> shader;
    PropertyBlock properties;
    int renderQueue = -1;
};

}  // namespace Engine
