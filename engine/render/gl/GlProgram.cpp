/*
 * Turns a Shader's GLSL into a linked GL program and feeds it property values. Get builds the
 * program on first use and stores it in the shader's `gpu` handle; Build compiles both stages,
 * links them and has ReadUniforms fill `slots`, one entry per property uniform. ApplyProperties
 * and Look both walk `slots` and find values through Resolve, so the fingerprint follows what
 * would be set. A program belongs to the context generation it was built in and is rebuilt once
 * that is no longer live.
 */
#include "engine/render/gl/GlProgram.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <memory>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/DefaultTextures.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/GlTexture.h"

namespace Engine {
namespace {

// Shader sources carry no version line of their own, since GLSL wants it ahead of other code;
// CompileStage puts this string in front.
const char* VersionHeader() {
    return GlContext::IsGles() ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                                 "precision highp sampler2D;\n"
                                 "precision highp sampler2DShadow;\n"
                               : "#version 330 core\n";
}

// Returns the shader name, or 0 with the stage and the driver's log in `error`. The failed shader
// object is deleted here, so the caller has nothing to release.
GLuint CompileStage(GLenum stage, const std::string& body, std::string& error) {
    const GLuint s = glCreateShader(stage);
    const char* parts[] = {VersionHeader(), body.c_str()};
    glShaderSource(s, 2, parts, nullptr);
    glCompileShader(s);
    GLint ok = GL_FALSE;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) {
        return s;
    }
    char log[1024] = {};
    glGetShaderInfoLog(s, sizeof(log), nullptr, log);
    error = std::string(stage == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + log;
    glDeleteShader(s);
    return 0;
}

// Driver logs run over several lines; Get reports one. Text without a line break is returned
// whole.
std::string FirstLine(const std::string& text) {
    const size_t end = text.find_first_of("\r\n");
    return end == std::string::npos ? text : text.substr(0, end);
}

// The first block that sets the property: the material's, the globals', the shader's.
const ShaderProperty* Resolve(int id, bool needTexture, const PropertyBlock* material,
                              const Shader& shader) {
    // `material` may be null. With `needTexture`, a block that sets the property but holds no
    // texture is passed over, so a later block can still supply one.
    for (const PropertyBlock* block : {material, &Shader::Globals(), &shader.defaults}) {
        const ShaderProperty* p = block ? block->Find(id) : nullptr;
        if (p && (!needTexture || p->texture)) {
            return p;
        }
    }
    return nullptr;
}

}  // namespace

GlProgram::~GlProgram() {
    // After a context change the same number may name another program, so a stale name is dropped
    // without deleting it.
    if (name && GlContext::IsLive(generation)) {
        glDeleteProgram(name);
    }
}

GlProgram* GlProgram::Get(const Shader& shader, RenderStats& stats) {
    auto* gpu = static_cast<GlProgram*>(shader.gpu.get());
    if (!gpu || !GlContext::IsLive(gpu->generation)) {
        ++stats.programsBuilt;
        shader.gpu = std::shared_ptr<GlProgram>(new GlProgram());
        gpu = static_cast<GlProgram*>(shader.gpu.get());
        gpu->generation = GlContext::Current();
        std::string error;
        if (!gpu->Build(shader, error)) {
            // The failed program stays in `shader.gpu`, so later calls return nullptr without
            // compiling or logging again until the context changes.
            gpu->failed = true;
            Log::Error("RENDER: shader \"{}\" does not compile, drawing with the error shader: {}",
                       shader.name, FirstLine(error));
        }
    }
    return gpu->failed ? nullptr : gpu;
}

bool GlProgram::Compile(const Shader& shader, std::string& error) {
    GlProgram probe;
    // With the live generation set, the probe's destructor deletes the program that Build made.
    probe.generation = GlContext::Current();
    return probe.Build(shader, error);
}

bool GlProgram::Build(const Shader& shader, std::string& error) {
    const GLuint vs = CompileStage(GL_VERTEX_SHADER, shader.vertexSource, error);
    const GLuint fs = vs ? CompileStage(GL_FRAGMENT_SHADER, shader.fragmentSource, error) : 0;
    if (!fs) {
        // `vs` is 0 when the vertex stage failed, which glDeleteShader ignores.
        glDeleteShader(vs);
        return false;
    }
    name = glCreateProgram();
    glAttachShader(name, vs);
    glAttachShader(name, fs);
    glLinkProgram(name);
    // Attached shaders are only marked for deletion and go together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        glGetProgramInfoLog(name, sizeof(log), nullptr, log);
        error = std::string("link: ") + log;
        // The unlinked program stays in `name` for the destructor to delete.
        return false;
    }
    ReadUniforms();
    return true;
}

// Splits the active uniforms into the built-ins, which the renderer sets for each draw, and the
// property slots. Needs a linked program.
void GlProgram::ReadUniforms() {
    objectToWorld = Location("_ObjectToWorld");
    normalMatrix = Location("_NormalMatrix");
    matrixVP = Location("_MatrixVP");
    cameraPosition = Location("_WorldSpaceCameraPos");
    receiveShadows = Location("_ReceiveShadows");
    time = Location("_Time");
    const GLint builtins[] = {objectToWorld,  normalMatrix,   matrixVP,
                              cameraPosition, receiveShadows, time};

    // glUniform1i below writes to the program in use, so it must be this one.
    glUseProgram(name);
    GLint count = 0;
    glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &count);
    int unit = 0;
    for (GLint i = 0; i < count; ++i) {
        char buffer[256] = {};
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(name, static_cast<GLuint>(i), sizeof(buffer), &length, &size, &type,
                           buffer);
        const GLint location = glGetUniformLocation(name, buffer);
        // Members of uniform blocks have no location and are skipped, as are the built-ins, which
        // must not be overwritten by properties.
        if (location < 0 ||
            std::find(std::begin(builtins), std::end(builtins), location) != std::end(builtins)) {
            continue;
        }
        std::string_view uniform(buffer, static_cast<size_t>(length));
        // "_MainTex_ST" becomes property "_MainTex" with `scaleOffset` set, so the placement is
        // read from the texture's own property. The size test leaves a uniform named just "_ST"
        // whole.
        const bool st = uniform.size() > 3 && uniform.substr(uniform.size() - 3) == "_ST";
        if (st) {
            uniform.remove_suffix(3);
        }
        Slot slot{location, type, Shader::PropertyToID(uniform), st, -1};
        if (type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW) {
            // Units count up from 0 in the order the samplers are listed. The number is program
            // state and survives switching programs, so ApplyProperties only has to bind textures
            // to the units.
            slot.unit = unit++;
            glUniform1i(location, slot.unit);
        }
        slots.push_back(slot);
    }
}

namespace {

// FNV-1a over the bytes of each value.
struct LookHash {
    uint64_t value = 14695981039346656037ull;

    template <typename T>
    void Add(const T& v) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&v);
        for (size_t i = 0; i < sizeof(T); ++i) {
            value = (value ^ bytes[i]) * 1099511628211ull;
        }
    }
};

}  // namespace

uint64_t GlProgram::Look(const Shader& shader, const PropertyBlock* material,
                         int contentApart) const {
    // The shader's address keeps two shaders with equal values apart.
    LookHash hash;
    hash.Add(&shader);
    for (const Slot& s : slots) {
        const ShaderProperty* p = Resolve(s.property, s.unit >= 0, material, shader);
        if (!p) {
            // An unset property leaves its location in the hash, so setting it later gives another
            // fingerprint.
            hash.Add(s.location);
            continue;
        }
        if (s.unit >= 0) {
            hash.Add(p->texture.get());
            // The texture's identity still counts for `contentApart`; only its revision is
            // replaced by 0.
            hash.Add(s.property == contentApart ? 0u : p->texture->revision);
        } else if (s.scaleOffset) {
            hash.Add(p->scaleOffset);
        } else {
            hash.Add(p->vector);
            hash.Add(p->matrix);
        }
    }
    return hash.value;
}

bool GlProgram::Reads(int id) const {
    return std::any_of(slots.begin(), slots.end(),
                       [id](const Slot& s) { return s.property == id; });
}

void GlProgram::ApplyProperties(const Shader& shader, const PropertyBlock* material,
                                RenderStats& stats) const {
    for (const Slot& s : slots) {
        if (s.unit >= 0) {
            const ShaderProperty* p = Resolve(s.property, true, material, shader);
            // A sampler with no texture in any block reads white, which leaves a colour multiplied
            // by it unchanged.
            GlTexture::Bind(p ? *p->texture : *DefaultTextures::White(), s.unit, stats);
            continue;
        }
        if (s.scaleOffset) {
            const ShaderProperty* p = Resolve(s.property, false, material, shader);
            // Scale 1 and offset 0 use the texture as it is; they also stand in when the property
            // found is not a texture.
            const glm::vec4 st =
                p && p->kind == PropertyKind::Texture ? p->scaleOffset : glm::vec4(1, 1, 0, 0);
            glUniform4fv(s.location, 1, glm::value_ptr(st));
            continue;
        }
        const ShaderProperty* p = Resolve(s.property, false, material, shader);
        // Smaller types take the leading components: a float uniform gets x, a vec2 gets x and y.
        const glm::vec4 v = p ? p->vector : glm::vec4(0.0f);
        switch (s.type) {
            case GL_FLOAT:
                glUniform1f(s.location, v.x);
                break;
            case GL_FLOAT_VEC2:
                glUniform2fv(s.location, 1, glm::value_ptr(v));
                break;
            case GL_FLOAT_VEC3:
                glUniform3fv(s.location, 1, glm::value_ptr(v));
                break;
            case GL_FLOAT_VEC4:
                glUniform4fv(s.location, 1, glm::value_ptr(v));
                break;
            case GL_INT:
                // Integers are stored as floats in the vector, and the cast drops a fraction: 2.7
                // gives 2.
                glUniform1i(s.location, static_cast<GLint>(v.x));
                break;
            case GL_FLOAT_MAT4: {
                const glm::mat4 m = p ? p->matrix : glm::mat4(1.0f);
                glUniformMatrix4fv(s.location, 1, GL_FALSE, glm::value_ptr(m));
                break;
            }
            case GL_FLOAT_MAT3: {
                const glm::mat3 m(p ? p->matrix : glm::mat4(1.0f));
                glUniformMatrix3fv(s.location, 1, GL_FALSE, glm::value_ptr(m));
                break;
            }
            default:
                break;
        }
    }
}

}  // namespace Engine
