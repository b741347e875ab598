#pragma once

#include "engine/render/Mesh.h"

namespace Engine {

/// Simple meshes (tests, benchmarks, stand-in content), built into an existing mesh. All have
/// normals and texture coordinates; their front faces point outwards.
class Primitives {
public:
    /// A width × height quad in the xy plane facing −z (towards the default viewer).
    static void Quad(Mesh& out, float width = 1, float height = 1);
    /// A size × size grid in the xz plane facing +y, `cells` cells along each side.
    static void Plane(Mesh& out, float size = 10, int cells = 1);
    /// A cube of edge `size` centred on the origin.
    static void Cube(Mesh& out, float size = 1);
    /// A sphere of `radius` with `segments` around and `rings` from pole to pole.
    static void Sphere(Mesh& out, float radius = 0.5f, int segments = 24, int rings = 16);
    /// A capped cylinder standing on y = 0, `height` tall: the shape of a cake layer.
    static void Cylinder(Mesh& out, float radius = 0.5f, float height = 1, int segments = 32);
};

}  // namespace Engine
