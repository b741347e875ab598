#include "engine/ui/UIDrawWriter.h"

namespace Engine {

void UIDrawWriter::SetTransform(const glm::mat4& m) {
    axisX = glm::vec2(m[0]);
    axisY = glm::vec2(m[1]);
    origin = glm::vec2(m[3]);
}

void UIDrawWriter::Begin(const Texture* texture, bool alphaTexture) {
    while (!list.commands.empty() && list.commands.back().indexCount == 0) {
        list.commands.pop_back();
    }
    if (!list.commands.empty()) {
        const UIDrawCommand& last = list.commands.back();
        if (last.texture == texture && last.alphaTexture == alphaTexture &&
            last.clipRect == clipRect) {
            return;
        }
    }
    UIDrawCommand command;
    command.texture = texture;
    command.firstIndex = static_cast<uint32_t>(list.indices.size());
    command.clipRect = clipRect;
    command.alphaTexture = alphaTexture;
    list.commands.push_back(command);
}

uint32_t UIDrawWriter::Vertex(glm::vec2 p, glm::vec2 uv, const glm::vec4& color) {
    list.vertices.push_back({axisX * p.x + axisY * p.y + origin, uv, color});
    return static_cast<uint32_t>(list.vertices.size() - 1);
}

void UIDrawWriter::Triangle(uint32_t a, uint32_t b, uint32_t c) {
    list.indices.push_back(a);
    list.indices.push_back(b);
    list.indices.push_back(c);
    list.commands.back().indexCount += 3;
}

void UIDrawWriter::Quad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                        const glm::vec4& color) {
    const uint32_t a = Vertex(min, uvMin, color);
    const uint32_t b = Vertex({min.x, max.y}, {uvMin.x, uvMax.y}, color);
    const uint32_t c = Vertex(max, uvMax, color);
    const uint32_t d = Vertex({max.x, min.y}, {uvMax.x, uvMin.y}, color);
    Triangle(a, b, c);
    Triangle(c, d, a);
}

}  // namespace Engine
