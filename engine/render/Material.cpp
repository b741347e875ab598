/*
 * Keeps property values that override a shader's defaults. Setters turn the name into an id and
 * write the material's own block, while getters share one lookup that tries that block first and
 * the shader's defaults second. A null shader is replaced by the error shader wherever one is set,
 * which lets the lookup and GetRenderQueue dereference it unchecked.
 */
#include "engine/render/Material.h"

namespace Engine {

Material::Material(std::shared_ptr<Shader> shader)
    : shader(shader ? std::move(shader) : Shader::Error()) {}

void Material::SetShader(std::shared_ptr<Shader> value) {
    shader = value ? std::move(value) : Shader::Error();
}

// Null means that neither the material nor its shader has the property; each getter then returns
// its own neutral value, such as 0 for a float or the identity for a matrix.
const ShaderProperty* Material::Lookup(std::string_view property) const {
    const int id = Shader::PropertyToID(property);
    const ShaderProperty* p = properties.Find(id);
    return p ? p : shader->defaults.Find(id);
}

void Material::SetColor(std::string_view property, const Color& value) {
    properties.SetVector(Shader::PropertyToID(property), value.ToVec4());
}

Color Material::GetColor(std::string_view property) const {
    const ShaderProperty* p = Lookup(property);
    return p ? Color(p->vector.x, p->vector.y, p->vector.z, p->vector.w) : Color::Clear();
}

void Material::SetFloat(std::string_view property, float value) {
    properties.SetFloat(Shader::PropertyToID(property), value);
}

// Reads the x component, so a property holding the vector (3, 4, 5, 6) reads as 3.
float Material::GetFloat(std::string_view property) const {
    const ShaderProperty* p = Lookup(property);
    return p ? p->vector.x : 0.0f;
}

void Material::SetVector(std::string_view property, const glm::vec4& value) {
    properties.SetVector(Shader::PropertyToID(property), value);
}

glm::vec4 Material::GetVector(std::string_view property) const {
    const ShaderProperty* p = Lookup(property);
    return p ? p->vector : glm::vec4(0.0f);
}

void Material::SetMatrix(std::string_view property, const glm::mat4& value) {
    properties.SetMatrix(Shader::PropertyToID(property), value);
}

glm::mat4 Material::GetMatrix(std::string_view property) const {
    const ShaderProperty* p = Lookup(property);
    return p ? p->matrix : glm::mat4(1.0f);
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> value) {
    properties.SetTexture(Shader::PropertyToID(property), std::move(value));
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    const ShaderProperty* p = Lookup(property);
    return p ? p->texture : nullptr;
}

void Material::SetTextureOffset(std::string_view property, const glm::vec2& offset) {
    properties.SetTextureOffset(Shader::PropertyToID(property), offset);
}

// Scale and offset share one vec4, scale in xy and offset in zw: (2, 2, 0.5, 0) is scale (2, 2)
// with offset (0.5, 0).
glm::vec2 Material::GetTextureOffset(std::string_view property) const {
    const ShaderProperty* p = Lookup(property);
    return p ? glm::vec2(p->scaleOffset.z, p->scaleOffset.w) : glm::vec2(0.0f);
}

void Material::SetTextureScale(std::string_view property, const glm::vec2& scale) {
    properties.SetTextureScale(Shader::PropertyToID(property), scale);
}

glm::vec2 Material::GetTextureScale(std::string_view property) const {
    const ShaderProperty* p = Lookup(property);
    return p ? glm::vec2(p->scaleOffset.x, p->scaleOffset.y) : glm::vec2(1.0f);
}

// Leaves out the shader's defaults, so a getter can return a default while this is false.
bool Material::HasProperty(std::string_view property) const {
    return properties.Find(Shader::PropertyToID(property)) != nullptr;
}

}  // namespace Engine
