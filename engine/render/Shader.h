#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/PropertyBlock.h"

namespace Engine {

enum class BlendMode { Opaque, Alpha, Additive };
enum class CullMode { Back, Front, Off };

/// A GPU program written once in GLSL (the backend prepends the version line for desktop
/// GL 3.3 or GLSL ES 3.00) with its fixed render state and property defaults.
///
/// Vertex inputs: `_Position` (location 0), `_Normal` (1), `_UV` (2), `_VertexColor` (3).
/// Values the renderer sets per draw: `_ObjectToWorld`, `_NormalMatrix` (mat3),
/// `_MatrixVP`, `_WorldSpaceCameraPos`, `_ReceiveShadows`, `_Time` (seconds in x).
/// Every other uniform is a property: the material's value, else the global value of the
/// same name, else the shader's default, else zero (textures: white, "_X_ST": (1, 1, 0, 0)).
/// A shader that fails to compile draws with the magenta error shader.
class Shader {
public:
    Shader(std::string name, std::string vertexSource, std::string fragmentSource);
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    static constexpr int QUEUE_BACKGROUND = 1000;
    static constexpr int QUEUE_GEOMETRY = 2000;
    static constexpr int QUEUE_TRANSPARENT = 3000;
    static constexpr int QUEUE_OVERLAY = 4000;

    std::string name;
    std::string vertexSource;
    std::string fragmentSource;
    int renderQueue = QUEUE_GEOMETRY;
    BlendMode blend = BlendMode::Opaque;
    bool zWrite = true;
    bool zTest = true;
    CullMode cull = CullMode::Back;
    /// Key/value tags; a camera's replacement tag picks objects by them.
    std::vector<std::pair<std::string, std::string>> tags;
    /// Values used when neither the material nor the globals set a property.
    PropertyBlock defaults;

    /// The value of a tag, "" when the shader has none.
    std::string_view GetTag(std::string_view key) const;

    /// Backend data (compiled program); owned by the renderer.
    mutable std::shared_ptr<void> gpu;

    /// A shader by name ("Frosting/Lit"); the error shader with one error line when unknown.
    static std::shared_ptr<Shader> Find(std::string_view name);
    /// True when a shader of this name exists.
    static bool Exists(std::string_view name);
    /// Adds a shader that Find can return (replaces one of the same name).
    static void Register(std::shared_ptr<Shader> shader);
    /// The magenta shader drawn in place of one that is missing or does not compile.
    static std::shared_ptr<Shader> Error();
    /// Every registered shader (compile checks).
    static std::vector<std::shared_ptr<Shader>> All();

    /// The stable integer of a property name, used to look values up without strings.
    static int PropertyToID(std::string_view name);
    /// The name behind a property id.
    static const std::string& IDToName(int id);

    static void SetGlobalFloat(std::string_view name, float value);
    static void SetGlobalVector(std::string_view name, const glm::vec4& value);
    static void SetGlobalColor(std::string_view name, const Color& value);
    static void SetGlobalMatrix(std::string_view name, const glm::mat4& value);
    static void SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> value);
    /// Global values read back (0, zero vector, identity, nullptr when unset).
    static float GetGlobalFloat(std::string_view name);
    static glm::vec4 GetGlobalVector(std::string_view name);
    static glm::mat4 GetGlobalMatrix(std::string_view name);
    static std::shared_ptr<Texture> GetGlobalTexture(std::string_view name);
    static bool HasGlobal(std::string_view name);
    static const PropertyBlock& Globals();
    /// Forgets every global value (a new run, tests).
    static void ClearGlobals();
};

}  // namespace Engine
