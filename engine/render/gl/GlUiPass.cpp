/*
 * Draws a UI list in one pass: vertices and indices are uploaded once, then each command becomes
 * an indexed draw over its own range, with its own scissor, texture and alpha flag. The vertex
 * array is tied to a GL context generation and made again when that context is gone. Depth testing
 * is off and blending on, so overlapping commands stack in list order.
 */
#include "engine/render/gl/GlUiPass.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstddef>

#include "engine/render/BuiltinShaders.h"
#include "engine/render/DefaultTextures.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTexture.h"

namespace Engine {

GlUiPass::~GlUiPass() {
    // A vertex array name means nothing outside the context that made it, so it is deleted only
    // while that context lives.
    if (vao && GlContext::IsLive(generation)) {
        glDeleteVertexArrays(1, &vao);
    }
}

void GlUiPass::Prepare() {
    if (!GlContext::IsLive(generation)) {
        generation = GlContext::Current();
        glGenVertexArrays(1, &vao);
    }
    glBindVertexArray(vao);
}

int GlUiPass::Draw(const UIDrawList& list, glm::ivec2 size, RenderStats& stats) {
    if (list.commands.empty() || list.vertices.empty() || list.indices.empty()) {
        return 0;
    }
    static const std::shared_ptr<Shader> shader = Shader::Find(BuiltinShaders::UI_SHADER);
    const GlProgram* program = GlProgram::Get(*shader, stats);
    if (!program) {
        return 0;
    }
    // The attribute setup and the element buffer binding are stored in the bound vertex array, so
    // it has to be bound first.
    Prepare();
    vertices.Reserve(list.vertices.size() * sizeof(UIVertex), stats.bufferAllocations);
    // Interleaved UIVertex: position (0), uv (2), colour (3), as the UI shader reads them.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UIVertex),
                          reinterpret_cast<const void*>(offsetof(UIVertex, position)));
    glDisableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(UIVertex),
                          reinterpret_cast<const void*>(offsetof(UIVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(UIVertex),
                          reinterpret_cast<const void*>(offsetof(UIVertex, color)));
    vertices.Write(0, list.vertices.data(), list.vertices.size() * sizeof(UIVertex));
    indices.Reserve(list.indices.size() * sizeof(uint32_t), stats.bufferAllocations);
    indices.Write(0, list.indices.data(), list.indices.size() * sizeof(uint32_t));

    program->Use();
    // The origin is the lower left, as in glScissor: with a size of 800 by 600, pixel (400, 300)
    // lands at clip (0, 0).
    const glm::mat4 projection =
        glm::ortho(0.0f, static_cast<float>(size.x), 0.0f, static_cast<float>(size.y), -1.0f, 1.0f);
    glUniformMatrix4fv(program->matrixVP, 1, GL_FALSE, glm::value_ptr(projection));
    if (program != locatedProgram) {
        locatedProgram = program;
        alphaLocation = program->Location("_AlphaTexture");
    }

    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha accumulates as coverage: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, where GL_SRC_ALPHA
    // would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    int draws = 0;
    for (const UIDrawCommand& c : list.commands) {
        // With 12 indices, first 6 and count 6 end at 12 and are drawn; count 9 would read past
        // the end and is skipped.
        if (c.indexCount == 0 ||
            static_cast<size_t>(c.firstIndex) + c.indexCount > list.indices.size()) {
            continue;
        }
        // A width of zero or less means no clipping. A negative height becomes 0, which hides the
        // command, because glScissor rejects negative sizes.
        if (c.clipRect.z > 0) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(c.clipRect.x), static_cast<GLint>(c.clipRect.y),
                      static_cast<GLsizei>(c.clipRect.z),
                      static_cast<GLsizei>(std::max(c.clipRect.w, 0.0f)));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        GlTexture::Bind(c.texture ? *c.texture : *DefaultTextures::White(), 0, stats);
        glUniform1f(alphaLocation, c.alphaTexture ? 1.0f : 0.0f);
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(static_cast<size_t>(c.firstIndex) * sizeof(uint32_t)));
        ++draws;
        stats.triangles += c.indexCount / 3;
    }
    glDisable(GL_SCISSOR_TEST);
    return draws;
}

}  // namespace Engine
