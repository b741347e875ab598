#pragma once

#include <memory>
#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Resources.h"
#include "engine/render/Shader.h"

namespace Engine {

/// Declares a shared resource field (mesh, material, texture) as its resource path, the
/// `name` that its loader gives it; a changed path loads the new resource.
template <class T>
void VisitResourceField(FieldVisitor& v, const char* key, std::shared_ptr<T>& resource) {
    const std::string before = resource ? resource->name : std::string();
    std::string path = before;
    v.Field(key, path);
    if (path != before) {
        resource = path.empty() ? nullptr : Resources::Load<T>(path);
    }
}

/// Declares a shader field by the shader's name.
inline void VisitShaderField(FieldVisitor& v, const char* key, std::shared_ptr<Shader>& shader) {
    const std::string before = shader ? shader->name : std::string();
    std::string name = before;
    v.Field(key, name);
    if (name != before) {
        shader = name.empty() ? nullptr : Shader::Find(name);
    }
}

}  // namespace Engine
