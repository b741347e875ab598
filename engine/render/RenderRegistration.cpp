/*
 * Turns resource paths into textures, sprites, materials and meshes, and hooks those loaders and
 * the render components into the engine's registries. Each loader reads through Resources, logs
 * one line for a problem it finds and then picks a fallback: a magenta texture, the whole image as
 * sprite, the error shader, an emptied mesh, or nullptr when a material or mesh file cannot be
 * read as JSON. Sprites and materials fetch their textures through Resources::Load, so they share
 * the texture loader and its fallback.
 */
#include "engine/render/RenderRegistration.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/DefaultTextures.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PngFile.h"
#include "engine/render/Primitives.h"
#include "engine/render/Sprite.h"

namespace Engine {
namespace {

using nlohmann::json;

// Copies the shared magenta texture so that the copy can carry its own path. VisitResourceField
// writes a resource's `name` back as its path, so a missing file keeps its reference. The GPU
// handle is dropped because the copied pointer would still refer to the original's backend data.
std::shared_ptr<Texture> MissingTexture(const std::string& path) {
    auto t = std::make_shared<Texture>(*DefaultTextures::Missing());
    t->gpu.reset();
    t->name = path;
    return t;
}

std::shared_ptr<Texture> LoadTexture(const std::string& path) {
    std::string error;
    const auto bytes = Resources::Read(path, {".png"}, error);
    if (!bytes) {
        Log::Error("RESOURCE: {}: texture {}, drawing magenta", path, error);
        return MissingTexture(path);
    }
    auto texture = PngFile::Decode(*bytes, error);
    if (!texture) {
        Log::Error("RESOURCE: {}: not a readable PNG ({}), drawing magenta", path, error);
        return MissingTexture(path);
    }
    texture->name = path;
    return texture;
}

// Logs its own failures, so callers only choose what to return when the result is empty. A
// document that does come back is a JSON object, which lets callers use `contains` and `value` on
// it directly.
std::optional<json> ReadJson(const std::string& path, const char* extension, const char* what) {
    std::string error;
    const auto text = Resources::Read(path, {extension}, error);
    if (!text) {
        Log::Error("RESOURCE: {}: {} {}", path, what, error);
        return std::nullopt;
    }
    // With exceptions switched off by the last argument, malformed text yields a discarded value
    // instead of throwing.
    json doc = json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("RESOURCE: {}: {} is not a JSON object", path, what);
        return std::nullopt;
    }
    return doc;
}

// Reads [x, y, …] of exactly N numbers.
template <int N>
bool ReadFloats(const json& value, float* out) {
    if (!value.is_array() || value.size() != N) {
        return false;
    }
    for (int i = 0; i < N; ++i) {
        // Elements are written as they are checked: [1, 2, "x", 4] leaves 1 and 2 in `out` before
        // returning false. Callers must discard or reset the target after a failure.
        if (!value[static_cast<size_t>(i)].is_number()) {
            return false;
        }
        out[i] = value[static_cast<size_t>(i)].get<float>();
    }
    return true;
}

std::shared_ptr<Sprite> LoadSprite(const std::string& path) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = Resources::Load<Texture>(path);
    sprite->name = path;
    // Whole image by default; the optional sprite data may narrow it. The texture is used
    // unchecked because LoadTexture returns one on each of its paths, the magenta one included.
    sprite->rect = {0, 0, sprite->texture->width, sprite->texture->height};
    if (!Resources::Exists(path, ".sprite.json")) {
        return sprite;
    }
    const auto doc = ReadJson(path, ".sprite.json", "sprite data");
    if (!doc) {
        return sprite;
    }
    // A missing key counts as fine and keeps the default. The chain stops at the first bad value,
    // by which time earlier ones have already been overwritten, hence the reset of all three
    // below.
    const bool ok =
        (!doc->contains("rect") || ReadFloats<4>((*doc)["rect"], &sprite->rect.x)) &&
        (!doc->contains("border") || ReadFloats<4>((*doc)["border"], &sprite->border.x)) &&
        (!doc->contains("pivot") || ReadFloats<2>((*doc)["pivot"], &sprite->pivot.x));
    if (doc->contains("pixelsPerUnit") && (*doc)["pixelsPerUnit"].is_number()) {
        sprite->pixelsPerUnit = (*doc)["pixelsPerUnit"].get<float>();
    }
    // A picture never drawn much smaller than itself needs no mipmaps, nor the time to make them.
    if (doc->contains("mipmaps") && (*doc)["mipmaps"].is_boolean()) {
        // The flag belongs to the texture, not the sprite, so other holders of the same texture
        // see it too.
        sprite->texture->mipmaps = (*doc)["mipmaps"].get<bool>();
    }
    if (!ok) {
        Log::Error("RESOURCE: {}: bad sprite data, using the whole image", path);
        sprite->rect = {0, 0, sprite->texture->width, sprite->texture->height};
        sprite->border = glm::vec4(0.0f);
        sprite->pivot = {0.5f, 0.5f};
    }
    return sprite;
}

// One property of a material file: a number (float), [r, g, b, a] (colour or vector), or
// {"texture": path, "offset": [x, y], "scale": [x, y]}.
bool ReadMaterialProperty(Material& m, const std::string& name, const json& value) {
    if (value.is_number()) {
        m.SetFloat(name, value.get<float>());
        return true;
    }
    // Read into a local first, so that a half-read array never reaches the material.
    glm::vec4 v{0.0f};
    if (ReadFloats<4>(value, &v.x)) {
        m.SetVector(name, v);
        return true;
    }
    if (!value.is_object()) {
        return false;
    }
    if (value.contains("texture")) {
        if (!value["texture"].is_string()) {
            return false;
        }
        m.SetTexture(name, Resources::Load<Texture>(value["texture"].get<std::string>()));
    }
    // Serves both keys in turn: a successful read overwrites both components, so no offset carries
    // over into the scale.
    glm::vec2 placement{0.0f};
    if (value.contains("offset")) {
        if (!ReadFloats<2>(value["offset"], &placement.x)) {
            return false;
        }
        m.SetTextureOffset(name, placement);
    }
    if (value.contains("scale")) {
        if (!ReadFloats<2>(value["scale"], &placement.x)) {
            return false;
        }
        m.SetTextureScale(name, placement);
    }
    return true;
}

std::shared_ptr<Material> LoadMaterial(const std::string& path) {
    const auto doc = ReadJson(path, ".material.json", "material");
    if (!doc) {
        return nullptr;
    }
    const json shader = doc->value("shader", json());
    // A missing or non-string shader gives the error shader, as Shader::Find does for an unknown
    // name, so the material gets a shader either way.
    auto material = std::make_shared<Material>(
        shader.is_string() ? Shader::Find(shader.get<std::string>()) : Shader::Error());
    material->name = path;
    if (doc->contains("renderQueue") && (*doc)["renderQueue"].is_number_integer()) {
        material->SetRenderQueue((*doc)["renderQueue"].get<int>());
    }
    // Kept in a named variable because `items()` only refers to the object, which must outlive the
    // loop.
    const json properties = doc->value("properties", json::object());
    if (!properties.is_object()) {
        Log::Error("RESOURCE: {}: \"properties\" is not an object", path);
        return material;
    }
    for (const auto& [name, value] : properties.items()) {
        if (!ReadMaterialProperty(*material, name, value)) {
            Log::Error("RESOURCE: {}: property {} has an unreadable value, left unset", path, name);
        }
    }
    return material;
}

// Unpacks a flat list of numbers into vectors of N components. With N = 3, six numbers make two
// vectors and the number at i = 4 lands in out[1][1]; seven numbers are refused. A missing key
// succeeds and leaves `out` as it was.
template <class V, int N>
bool ReadVectors(const json& doc, const char* key, std::vector<V>& out) {
    if (!doc.contains(key)) {
        return true;
    }
    const json& list = doc[key];
    if (!list.is_array() || list.size() % N != 0) {
        return false;
    }
    out.resize(list.size() / N);
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_number()) {
            return false;
        }
        out[i / N][static_cast<int>(i % N)] = list[i].get<float>();
    }
    return true;
}

// Built-in names are tried before any file, so a mesh file cannot replace one. An unreadable file
// gives nullptr, while a readable one with bad contents gives an empty mesh.
std::shared_ptr<Mesh> LoadMesh(const std::string& path) {
    static const std::map<std::string, std::function<void(Mesh&)>, std::less<>> builtins = {
        {"Builtin/Quad", [](Mesh& m) { Primitives::Quad(m); }},
        {"Builtin/Plane", [](Mesh& m) { Primitives::Plane(m); }},
        {"Builtin/Cube", [](Mesh& m) { Primitives::Cube(m); }},
        {"Builtin/Sphere", [](Mesh& m) { Primitives::Sphere(m); }},
        {"Builtin/Cylinder", [](Mesh& m) { Primitives::Cylinder(m); }},
    };
    auto mesh = std::make_shared<Mesh>(path);
    if (auto it = builtins.find(path); it != builtins.end()) {
        it->second(*mesh);
        return mesh;
    }
    const auto doc = ReadJson(path, ".mesh.json", "mesh");
    if (!doc) {
        return nullptr;
    }
    std::vector<int> indices;
    const bool ok = ReadVectors<glm::vec3, 3>(*doc, "vertices", mesh->vertices) &&
                    ReadVectors<glm::vec3, 3>(*doc, "normals", mesh->normals) &&
                    ReadVectors<glm::vec2, 2>(*doc, "uv", mesh->uv) &&
                    ReadVectors<glm::vec4, 4>(*doc, "colors", mesh->colors) &&
                    doc->contains("indices") && (*doc)["indices"].is_array();
    if (ok) {
        for (const json& i : (*doc)["indices"]) {
            // A non-integer entry becomes -1, which names no vertex but holds its place, so the
            // triples after it do not shift.
            indices.push_back(i.is_number_integer() ? i.get<int>() : -1);
        }
        mesh->SetTriangles(indices);
    }
    // Also clears arrays filled before a later one failed, so no partial geometry is left.
    if (!ok || !mesh->IsValid()) {
        Log::Error("RESOURCE: {}: mesh data is inconsistent, drawing nothing", path);
        mesh->Clear();
    }
    return mesh;
}

}  // namespace

// Loaders are keyed by resource type. Sprites and materials ask for textures only when they are
// loaded, so the order of these calls does not matter.
void RegisterRenderTypes() {
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<Light>("Light");
    ComponentRegistry::Register<MeshFilter>("MeshFilter");
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    Resources::RegisterLoader<Texture>(LoadTexture);
    Resources::RegisterLoader<Sprite>(LoadSprite);
    Resources::RegisterLoader<Material>(LoadMaterial);
    Resources::RegisterLoader<Mesh>(LoadMesh);
}

}  // namespace Engine
