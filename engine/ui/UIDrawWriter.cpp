/*
 * Appends geometry to a shared draw list as indexed triangles grouped into commands. The transform
 * and clip are kept as state: Begin copies the clip into a command, and Quad applies the transform
 * and adds to the last command. Call SetClip before Begin, and Begin before any triangles.
 */
#include "engine/ui/UIDrawWriter.h"

namespace Engine {

// Keeps only the x and y parts of the axes and translation; depth and perspective are dropped.
void UIDrawWriter::SetTransform(const glm::mat4& m) {
    axisX = glm::vec2(m[0]);
    axisY = glm::vec2(m[1]);
    origin = glm::vec2(m[3]);
}

void UIDrawWriter::Begin(const Texture* texture, bool alphaTexture) {
    // Commands that received no triangles are removed, so the one before them can be continued if
    // its state matches.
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

void UIDrawWriter::Quad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                        const glm::vec4& color) {
    // Each corner is an x part plus a y part; origin goes into the x parts only, so it counts
    // once.
    const glm::vec2 x0 = axisX * min.x + origin, x1 = axisX * max.x + origin;
    const glm::vec2 y0 = axisY * min.y, y1 = axisY * max.y;
    // Grown once per quad and written in place: the hot path of every label.
    const size_t v = list.vertices.size(), i = list.indices.size();
    list.vertices.resize(v + 4);
    list.indices.resize(i + 6);
    UIVertex* out = list.vertices.data() + v;
    out[0] = {x0 + y0, uvMin, color};
    out[1] = {x0 + y1, {uvMin.x, uvMax.y}, color};
    out[2] = {x1 + y1, uvMax, color};
    out[3] = {x1 + y0, {uvMax.x, uvMin.y}, color};
    const auto first = static_cast<uint32_t>(v);
    uint32_t* index = list.indices.data() + i;
    index[0] = first;
    index[1] = first + 1;
    index[2] = first + 2;
    index[3] = first + 2;
    index[4] = first + 3;
    index[5] = first;
    list.commands.back().indexCount += 6;
}

}  // namespace Engine
