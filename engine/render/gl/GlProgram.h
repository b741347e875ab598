#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace Engine {

/// A compiled and linked Shader with the table of its uniforms: the values the renderer sets
/// per draw (built-ins) and the properties it resolves by id.
class GlProgram {
public:
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    /// The program of `shader`, compiled on first use (counted in `stats`); nullptr (after one
    /// error line) when it does not compile or link.
    static GlProgram* Get(const Shader& shader, RenderStats& stats);
    /// Compiles GLSL for the current context; false with the driver's log in `error`.
    static bool Compile(const Shader& shader, std::string& error);

    void Use() const { glUseProgram(name); }
    /// Sets every property uniform: the material's value, the global one, the shader's
    /// default, else zero / white / (1, 1, 0, 0).
    void ApplyProperties(const Shader& shader, const PropertyBlock* material,
                         RenderStats& stats) const;
    /// A fingerprint of every property value ApplyProperties would set (textures by identity
    /// and revision); the revision of texture `contentApart` is left out, its content being
    /// followed by other means.
    uint64_t Look(const Shader& shader, const PropertyBlock* material, int contentApart) const;
    /// True when the program reads property `id`.
    bool Reads(int id) const;
    /// Location of a uniform, −1 when the program has none of that name.
    GLint Location(const char* uniform) const { return glGetUniformLocation(name, uniform); }

    GLint objectToWorld = -1;
    GLint normalMatrix = -1;
    GLint matrixVP = -1;
    GLint cameraPosition = -1;
    GLint receiveShadows = -1;
    GLint time = -1;

private:
    GlProgram() = default;
    bool Build(const Shader& shader, std::string& error);
    void ReadUniforms();

    struct Slot {
        GLint location;
        GLenum type;
        int property;
        bool scaleOffset;  // the "_X_ST" placement of texture "_X"
        int unit;          // texture unit of a sampler
    };

    GLuint name = 0;
    uint32_t generation = 0;
    bool failed = false;
    std::vector<Slot> slots;
};

}  // namespace Engine
