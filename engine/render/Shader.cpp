/*
 * Holds the program-wide shader library, the table of property ids and the global shader values,
 * each behind an accessor that creates it on first use. Global setters and getters turn a name
 * into an id with PropertyToID and then work on one shared PropertyBlock. Looking up a shader
 * first makes sure that the built-in ones are present, and an unknown name falls back to the error
 * shader.
 */
#include "engine/render/Shader.h"

#include <map>
#include <string>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"
#include "engine/render/BuiltinShaders.h"

namespace Engine {
namespace {

// Together with the transparent std::equal_to<>, lets `ids` be searched by string_view without
// building a std::string.
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Two mirrored tables: names[id] is the name whose entry in `ids` is that id. Both must grow
// together and never shrink.
struct PropertyNames {
    std::unordered_map<std::string, int, StringHash, std::equal_to<>> ids;
    std::vector<std::string> names;
    // Compiled programs keep the ids of their uniforms, and a display may outlive a reset:
    // a name keeps its id for the whole process.
    void ProgramReset() {}
};

PropertyNames& Names() {
    static Global<PropertyNames> names;
    return *names;
}

PropertyBlock& GlobalBlock() {
    static Global<PropertyBlock> block;
    return *block;
}

struct Library {
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
    bool builtinsAdded = false;
};

Library& GetLibrary() {
    static Global<Library> global;
    Library& library = *global;
    if (!library.builtinsAdded) {
        // Set before the loop so that a call back into GetLibrary while the built-ins are created
        // returns instead of recursing. The flag lives inside Library, so a fresh Library is
        // filled again.
        library.builtinsAdded = true;
        for (std::shared_ptr<Shader>& s : BuiltinShaders::Create()) {
            std::string key = s->name;
            library.shaders[key] = std::move(s);
        }
    }
    return library;
}

}  // namespace

Shader::Shader(std::string name, std::string vertexSource, std::string fragmentSource)
    : name(std::move(name)),
      vertexSource(std::move(vertexSource)),
      fragmentSource(std::move(fragmentSource)) {}

// The first match wins when a key is repeated. The view points into `tags` and lasts only until
// they change.
std::string_view Shader::GetTag(std::string_view key) const {
    for (const auto& [k, v] : tags) {
        if (k == key) {
            return v;
        }
    }
    return {};
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    Library& lib = GetLibrary();
    auto it = lib.shaders.find(name);
    if (it != lib.shaders.end()) {
        return it->second;
    }
    Log::Error("RENDER: shader \"{}\" not found, drawing with the error shader", name);
    return Error();
}

bool Shader::Exists(std::string_view name) {
    const Library& lib = GetLibrary();
    return lib.shaders.find(name) != lib.shaders.end();
}

void Shader::Register(std::shared_ptr<Shader> shader) {
    if (shader) {
        std::string key = shader->name;
        // GetLibrary adds the built-ins before this assignment, so a shader registered under a
        // built-in's name replaces it and is not overwritten later. The entry stays under this key
        // even if the shader's `name` changes.
        GetLibrary().shaders[key] = std::move(shader);
    }
}

std::shared_ptr<Shader> Shader::Error() {
    Library& lib = GetLibrary();
    // `at` throws when the key is absent, so BuiltinShaders::Create must supply this shader.
    return lib.shaders.at(BuiltinShaders::ERROR_SHADER);
}

std::vector<std::shared_ptr<Shader>> Shader::All() {
    std::vector<std::shared_ptr<Shader>> all;
    for (const auto& [name, shader] : GetLibrary().shaders) {
        all.push_back(shader);
    }
    return all;
}

int Shader::PropertyToID(std::string_view name) {
    PropertyNames& n = Names();
    auto it = n.ids.find(name);
    if (it != n.ids.end()) {
        return it->second;
    }
    // The size before the append is the new id: with three names known, the next gets 3. Any
    // unseen name is added, even when a getter or HasGlobal asks.
    const int id = static_cast<int>(n.names.size());
    n.names.emplace_back(name);
    n.ids.emplace(std::string(name), id);
    return id;
}

// Ids out of range, such as the -1 of an unset ShaderProperty, give an empty name. Do not hold the
// reference across PropertyToID, since a new name may reallocate the list.
const std::string& Shader::IDToName(int id) {
    static const std::string none;
    const PropertyNames& n = Names();
    return id >= 0 && id < static_cast<int>(n.names.size()) ? n.names[static_cast<size_t>(id)]
                                                            : none;
}

void Shader::SetGlobalFloat(std::string_view name, float value) {
    GlobalBlock().SetFloat(PropertyToID(name), value);
}

void Shader::SetGlobalVector(std::string_view name, const glm::vec4& value) {
    GlobalBlock().SetVector(PropertyToID(name), value);
}

void Shader::SetGlobalColor(std::string_view name, const Color& value) {
    GlobalBlock().SetVector(PropertyToID(name), value.ToVec4());
}

void Shader::SetGlobalMatrix(std::string_view name, const glm::mat4& value) {
    GlobalBlock().SetMatrix(PropertyToID(name), value);
}

void Shader::SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> value) {
    GlobalBlock().SetTexture(PropertyToID(name), std::move(value));
}

float Shader::GetGlobalFloat(std::string_view name) {
    const ShaderProperty* p = GlobalBlock().Find(PropertyToID(name));
    // The kind is not checked: a vector of (3, 4, 5, 6) under this name reads as 3.
    return p ? p->vector.x : 0.0f;
}

glm::vec4 Shader::GetGlobalVector(std::string_view name) {
    const ShaderProperty* p = GlobalBlock().Find(PropertyToID(name));
    return p ? p->vector : glm::vec4(0.0f);
}

glm::mat4 Shader::GetGlobalMatrix(std::string_view name) {
    const ShaderProperty* p = GlobalBlock().Find(PropertyToID(name));
    return p ? p->matrix : glm::mat4(1.0f);
}

std::shared_ptr<Texture> Shader::GetGlobalTexture(std::string_view name) {
    const ShaderProperty* p = GlobalBlock().Find(PropertyToID(name));
    return p ? p->texture : nullptr;
}

// Tells an unset value from one set to 0, which GetGlobalFloat cannot.
bool Shader::HasGlobal(std::string_view name) {
    return GlobalBlock().Find(PropertyToID(name)) != nullptr;
}

const PropertyBlock& Shader::Globals() {
    return GlobalBlock();
}

// Only values go; the property ids stay valid.
void Shader::ClearGlobals() {
    GlobalBlock().Clear();
}

}  // namespace Engine
