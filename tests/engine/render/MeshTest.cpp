/*
 * Checks mesh data on the CPU: what IsValid accepts, which way the primitives' triangles and
 * normals face, and that rebuilding a mesh reuses its memory. The first two tests run tables of
 * small functions, each applied to a fresh mesh so that cases cannot affect one another.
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
             // Goes through the signed overload, the way a −1 can get into the index list.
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
             // The first range fits; the second starts inside the index list but runs past its
             // end.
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
        // A point on the inner side of the surface. Flat shapes need one off their plane: with (0,
        // 0, 1) for the quad at z = 0, the way out is towards −z.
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
        // Must hold before the loop, which reads indices in threes and uses them on the vertices
        // unchecked.
        ASSERT_TRUE(m.IsValid()) << c.name;
        for (size_t i = 0; i < m.indices.size(); i += 3) {
            const glm::vec3 a = m.vertices[m.indices[i]], b = m.vertices[m.indices[i + 1]],
                            d = m.vertices[m.indices[i + 2]];
            // Points to the side from which the corners run clockwise, in this left-handed space.
            // For (0,0,0), (0,1,0), (1,1,0) the cross product of (0,1,0) and (1,1,0) is (0,0,−1),
            // towards −z like the quad's front.
            const glm::vec3 face = glm::cross(b - a, d - a);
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
    // A copy, since the recalculation overwrites the list.
    const auto given = m.normals;
    m.RecalculateNormals();
    ASSERT_EQ(m.normals.size(), given.size());
    for (size_t i = 0; i < given.size(); ++i) {
        // Unit vectors with a dot product of 1 point the same way. A corner normal averaged over
        // three cube faces would give only about 0.577, so the faces must not share vertices.
        EXPECT_NEAR(glm::dot(m.normals[i], given[i]), 1.0f, 1e-5f) << "vertex " << i;
    }
}

TEST(Mesh, RebuildingInPlaceKeepsCapacityAndAllocatesNothing) {
    Mesh m;
    Primitives::Sphere(m, 1, 32, 16);  // the largest build comes first
    const uint32_t revision = m.revision;
    // Starts after the largest build, whose allocations are allowed.
    TestSupport::AllocationCounter heap;
    for (int i = 0; i < 50; ++i) {
        // Runs through 8 to 31 by 4 to 15 segments, below the first build's 32 by 16, so the
        // capacity already reserved is enough each time.
        Primitives::Sphere(m, 1, 8 + i % 24, 4 + i % 12);
    }
    EXPECT_EQ(heap.Count(), 0u);
    EXPECT_GT(m.revision, revision);
}
