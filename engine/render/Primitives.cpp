/*
 * Builds each shape by filling a mesh's parallel position, normal and texture coordinate arrays
 * and joining them with index triples. Vertices go in before the triangles that use them, because
 * the winding test reads positions, and on curved surfaces normals, back from the mesh. Flat faces
 * go through AddQuad, while the plane and the curved surfaces are laid out as rows of vertices for
 * AddGrid. MarkChanged comes last, when the data is complete.
 */
#include "engine/render/Primitives.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

uint32_t AddVertex(Mesh& m, const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
    m.vertices.push_back(p);
    m.normals.push_back(n);
    m.uv.push_back(uv);
    return static_cast<uint32_t>(m.vertices.size() - 1);
}

// Adds a triangle wound so that its front (clockwise as seen) faces along `outward`.
void AddTriangle(Mesh& m, uint32_t a, uint32_t b, uint32_t c, const glm::vec3& outward) {
    // The sign against outward tells which way a, b, c faces, and swapping two corners reverses
    // it. A triangle without area gives 0 and is added as it stands, as happens at a sphere's top
    // pole.
    const glm::vec3 n = glm::cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
    if (glm::dot(n, outward) < 0) {
        std::swap(b, c);
    }
    m.indices.insert(m.indices.end(), {a, b, c});
}

// Texture x runs along v, y along u.
void AddQuad(Mesh& m, const glm::vec3& center, const glm::vec3& u, const glm::vec3& v) {
    // u and v are half edges, so the quad spans twice their length; their order decides the side
    // the normal points to.
    const glm::vec3 n = glm::normalize(glm::cross(u, v));
    const uint32_t i0 = AddVertex(m, center - u - v, n, {0, 0});
    const uint32_t i1 = AddVertex(m, center - u + v, n, {1, 0});
    const uint32_t i2 = AddVertex(m, center + u + v, n, {1, 1});
    const uint32_t i3 = AddVertex(m, center + u - v, n, {0, 1});
    AddTriangle(m, i0, i2, i1, n);
    AddTriangle(m, i0, i3, i2, n);
}

// Expects (columns + 1) * (rows + 1) vertices from first on, row after row. With 2 columns the
// stride is 3, so the cell r = 1, c = 1 joins vertices 4, 7, 8 and 4, 8, 5, counted from first.
void AddGrid(Mesh& m, uint32_t first, int columns, int rows, const glm::vec3& outward,
             bool radial) {
    const uint32_t stride = static_cast<uint32_t>(columns + 1);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const uint32_t a = first + static_cast<uint32_t>(r) * stride + static_cast<uint32_t>(c);
            // On a curved surface outward differs from cell to cell; the normals of two opposite
            // corners add up to a direction good enough to choose the winding.
            const glm::vec3 out = radial ? m.normals[a] + m.normals[a + stride + 1] : outward;
            AddTriangle(m, a, a + stride, a + stride + 1, out);
            AddTriangle(m, a, a + stride + 1, a + 1, out);
        }
    }
}

}  // namespace

void Primitives::Quad(Mesh& out, float width, float height) {
    out.Clear();
    // Passing y before x makes the normal -z; the other order would turn the quad around.
    AddQuad(out, {0, 0, 0}, {0, height * 0.5f, 0}, {width * 0.5f, 0, 0});
    out.MarkChanged();
}

void Primitives::Plane(Mesh& out, float size, int cells) {
    out.Clear();
    cells = std::max(cells, 1);
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(cells);
            const float v = static_cast<float>(z) / static_cast<float>(cells);
            AddVertex(out, {(u - 0.5f) * size, 0, (v - 0.5f) * size}, {0, 1, 0}, {u, v});
        }
    }
    AddGrid(out, 0, cells, cells, {0, 1, 0}, false);
    out.MarkChanged();
}

void Primitives::Cube(Mesh& out, float size) {
    out.Clear();
    const float h = size * 0.5f;
    const glm::vec3 x(h, 0, 0), y(0, h, 0), z(0, 0, h);
    // In each call the two half edges cross to the face's own direction, such as y cross z = x, so
    // the normals point outwards. Faces share no vertices, which keeps the shading flat.
    AddQuad(out, x, y, z);
    AddQuad(out, -x, z, y);
    AddQuad(out, y, z, x);
    AddQuad(out, -y, x, z);
    AddQuad(out, z, x, y);
    AddQuad(out, -z, y, x);
    out.MarkChanged();
}

void Primitives::Sphere(Mesh& out, float radius, int segments, int rings) {
    out.Clear();
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    for (int r = 0; r <= rings; ++r) {
        const float theta = glm::pi<float>() * static_cast<float>(r) / static_cast<float>(rings);
        // The last column repeats the first one's position with texture x = 1; without it the
        // closing cell would run the texture backwards to 0.
        for (int s = 0; s <= segments; ++s) {
            const float phi =
                glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
            const glm::vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta),
                              std::sin(theta) * std::sin(phi));
            AddVertex(out, n * radius, n,
                      {static_cast<float>(s) / static_cast<float>(segments),
                       1 - static_cast<float>(r) / static_cast<float>(rings)});
        }
    }
    AddGrid(out, 0, segments, rings, {}, true);
    out.MarkChanged();
}

void Primitives::Cylinder(Mesh& out, float radius, float height, int segments) {
    out.Clear();
    segments = std::max(segments, 3);
    for (int row = 0; row <= 1; ++row) {
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(segments);
            const float phi = glm::two_pi<float>() * u;
            const glm::vec3 n(std::cos(phi), 0, std::sin(phi));
            AddVertex(out, n * radius + glm::vec3(0, height * static_cast<float>(row), 0), n,
                      {u, static_cast<float>(row)});
        }
    }
    AddGrid(out, 0, segments, 1, {}, true);
    for (const float y : {0.0f, height}) {
        // Each cap gets its own rim vertices because its normals point along y, unlike those of
        // the side.
        const glm::vec3 n(0, y > 0 ? 1.0f : -1.0f, 0);
        const uint32_t centre = AddVertex(out, {0, y, 0}, n, {0.5f, 0.5f});
        for (int s = 0; s <= segments; ++s) {
            const float phi =
                glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
            const glm::vec2 c(std::cos(phi), std::sin(phi));
            AddVertex(out, {c.x * radius, y, c.y * radius}, n, c * 0.5f + 0.5f);
        }
        for (int s = 0; s < segments; ++s) {
            // The rim follows the centre and ends with a repeat of its first point, so the last s
            // needs no wrap: 3 segments use centre + 1 to centre + 4.
            AddTriangle(out, centre, centre + 1 + static_cast<uint32_t>(s),
                        centre + 2 + static_cast<uint32_t>(s), n);
        }
    }
    out.MarkChanged();
}

}  // namespace Engine
