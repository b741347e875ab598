/*
 * Checks meshes built from ready-made shapes and from a hand-made strip: which lists make one
 * valid, that front faces and normals point outwards, and how a mesh tells what changed. Tables
 * pair a mutation or a builder with its expected outcome and give each case a mesh of its own. The
 * later tests lean on the revision number, which a caller keeps and hands back to ask for the
 * bounds of what changed since.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <functional>
#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "tests/support/AllocationCounter.h"

using namespace Engine;

TEST(Mesh, ValidityCatchesEveryMismatchedList) {
    struct Case {
        const char* what;
        std::function<void(Mesh&)> spoil;
        bool valid;
    };
    const Case cases[] = {
        {"untouched", [](Mesh&) {}, true},
        {"index past the vertices", [](Mesh& m) { m.indices[4] = 99; }, false},
        {"negative index",
         [](Mesh& m) {
             m.SetTriangles(std::vector<int>{0, 1, -1});
         },
         false},
        {"one normal short", [](Mesh& m) { m.normals.pop_back(); }, false},
        {"extra uv",
         [](Mesh& m) {
             m.uv.push_back({0, 0});
         },
         false},
        {"colours of another count", [](Mesh& m) { m.colors.assign(3, glm::vec4(1)); }, false},
        {"no normals at all", [](Mesh& m) { m.normals.clear(); }, true},
        {"half a triangle", [](Mesh& m) { m.indices.pop_back(); }, false},
        {"sub-mesh past the end",
         [](Mesh& m) {
             m.subMeshes = {{0, 3}, {3, 9}};
         },
         false},
    };
    for (const Case& c : cases) {
        Mesh m;
        Primitives::Quad(m);
        c.spoil(m);
        EXPECT_EQ(m.IsValid(), c.valid) << c.what;
    }
}

TEST(Mesh, PrimitivesWindTheirFrontFacesOutwards) {
    struct Case {
        const char* name;
        std::function<void(Mesh&)> build;
        // A point taken to lie behind the faces. Flat shapes have no inside, so theirs is set off
        // to the back: the plane's is one unit below it, which makes up the outward side.
        glm::vec3 centre;
    };
    const Case cases[] = {
        {"quad", [](Mesh& m) { Primitives::Quad(m); }, {0, 0, 1}},  // faces −z: "inside" is +z
        {"plane", [](Mesh& m) { Primitives::Plane(m, 4, 3); }, {0, -1, 0}},
        {"cube", [](Mesh& m) { Primitives::Cube(m); }, {0, 0, 0}},
        {"sphere", [](Mesh& m) { Primitives::Sphere(m, 1, 12, 8); }, {0, 0, 0}},
        {"cylinder", [](Mesh& m) { Primitives::Cylinder(m, 1, 2, 12); }, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        Mesh m;
        c.build(m);
        ASSERT_TRUE(m.IsValid()) << c.name;
        for (size_t i = 0; i < m.indices.size(); i += 3) {
            const glm::vec3 a = m.vertices[m.indices[i]], b = m.vertices[m.indices[i + 1]],
                            d = m.vertices[m.indices[i + 2]];
            // Follows the winding a, b, d: corners (0,0,0), (0,1,0), (1,1,0) give (0,0,-1), the
            // side from which they run clockwise.
            const glm::vec3 face = glm::cross(b - a, d - a);
            // A collapsed triangle has a zero cross product, which would fail the check below for
            // a product above 0.
            if (glm::length(face) < 1e-9f) {
                continue;  // a sphere's pole triangles collapse
            }
            const glm::vec3 out = (a + b + d) / 3.0f - c.centre;
            ASSERT_GT(glm::dot(face, out), 0) << c.name << " triangle " << i / 3;
            ASSERT_GT(glm::dot(m.normals[m.indices[i]], out), 0)
                << c.name << " normal of triangle " << i / 3;
        }
    }
}

TEST(Mesh, RecalculatedNormalsPointOutOfClockwiseFaces) {
    Mesh m;
    Primitives::Cube(m);
    const auto given = m.normals;
    m.RecalculateNormals();
    ASSERT_EQ(m.normals.size(), given.size());
    for (size_t i = 0; i < given.size(); ++i) {
        // Two unit vectors have a dot product of 1 only when they point the same way; a flipped
        // normal would give -1.
        EXPECT_NEAR(glm::dot(m.normals[i], given[i]), 1.0f, 1e-5f) << "vertex " << i;
    }
}

TEST(Mesh, RebuildingInPlaceKeepsCapacityAndAllocatesNothing) {
    Mesh m;
    Primitives::Sphere(m, 1, 32, 16);  // the largest build comes first
    const uint32_t revision = m.revision;
    TestSupport::AllocationCounter heap;
    for (int i = 0; i < 50; ++i) {
        // The counts run over 8 to 31 and 4 to 15, below the 32 and 16 of the first build, so the
        // lists need not grow.
        Primitives::Sphere(m, 1, 8 + i % 24, 4 + i % 12);
    }
    EXPECT_EQ(heap.Count(), 0u);
    EXPECT_GT(m.revision, revision);
}

namespace {

// Appends a unit quad at x = `at` to a strip and marks only it as changed.
void AppendQuad(Engine::Mesh& mesh, float at) {
    // Sizes read before the pushes mark where the new tail begins; read afterwards they would
    // leave the new quad out.
    const Engine::Mesh::Changes from{mesh.vertices.size(), mesh.vertices.size(),
                                     mesh.vertices.size(), SIZE_MAX, mesh.indices.size()};
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    for (const glm::vec3 v : {glm::vec3(at, 0, 0), glm::vec3(at, 1, 0), glm::vec3(at + 1, 1, 0),
                              glm::vec3(at + 1, 0, 0)}) {
        mesh.vertices.push_back(v);
        mesh.normals.push_back({0, 0, -1});
    }
    // Each quad has corners of its own: the second starts at base 4 and gets 4, 5, 6, 4, 6, 7.
    for (const uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) {
        mesh.indices.push_back(base + i);
    }
    mesh.MarkTailChanged(from);
}

TEST(Mesh, ChangeBoundsHoldWhatTheLastTailChangesTouchedAndNoMore) {
    Engine::Mesh strip;
    for (int i = 0; i < 4; ++i) {
        AppendQuad(strip, static_cast<float>(i));
    }
    glm::vec3 lo, hi;
    // One change back: the quad it added and the one before, which it may have rewritten.
    ASSERT_TRUE(strip.GetChangeBounds(strip.revision - 1, lo, hi));
    // The quads start at x = 0, 1, 2 and 3 and are one wide, so the last spans 3 to 4 and the one
    // before it 2 to 3.
    EXPECT_EQ(lo, glm::vec3(2, 0, 0));
    EXPECT_EQ(hi, glm::vec3(4, 1, 0));
    ASSERT_TRUE(strip.GetChangeBounds(strip.revision - 2, lo, hi));
    // Two changes back takes in the quad at 2 and, with it, its neighbour at 1.
    EXPECT_EQ(lo.x, 1);

    const struct {
        const char* what;
        void (*change)(Engine::Mesh&);
    } breaks[] = {
        {"a change of everything", [](Engine::Mesh& m) { m.MarkChanged(); }},
        {"a tail change from further back",
         [](Engine::Mesh& m) {
             m.MarkTailChanged({0, 0, 0, SIZE_MAX, 0});
         }},
    };
    for (const auto& b : breaks) {
        Engine::Mesh m = strip;
        AppendQuad(m, 4);
        // Taken before the break, so the range asked about spans the break and the ordinary append
        // after it, which must not hide it.
        const uint32_t before = m.revision;
        b.change(m);
        AppendQuad(m, 5);
        EXPECT_FALSE(m.GetChangeBounds(before, lo, hi)) << b.what;
    }
    // Too many changes back to tell.
    for (int i = 4; i < 4 + 10; ++i) {
        AppendQuad(strip, static_cast<float>(i));
    }
    EXPECT_FALSE(strip.GetChangeBounds(strip.revision - 9, lo, hi));
    EXPECT_FALSE(strip.GetChangeBounds(strip.revision, lo, hi));  // nothing since
}

}  // namespace
