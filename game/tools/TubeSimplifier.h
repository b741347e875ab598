#pragma once

#include <cstddef>
#include <span>

namespace Engine {
class Mesh;
}

namespace Orvo {

struct TipShapeSegment;

/// Drops the rings of a finished tube that lie on the straight line between their neighbours:
/// the vertices stay, and the triangles stitch the rings that are left. A tube piped along a
/// straight or gently bending path keeps a fraction of its triangles, its corners and caps
/// all of theirs.
class TubeSimplifier {
public:
    /// A ring is dropped when each of its vertices lies within `tolerance` times the ring's
    /// radius of the chord between the rings kept around it, and its normal within a few
    /// degrees. False, with the mesh untouched, when its triangles are not the ring stitches
    /// of `tip`.
    static bool Simplify(Engine::Mesh& mesh, std::span<const TipShapeSegment> tip,
                         float tolerance = DEFAULT_TOLERANCE);

    /// The radius the tolerance is measured against: the farthest vertex of ring `ring` (of
    /// `ringSize` vertices each, in the order the mesh holds them) from their centre.
    static float RingRadius(const Engine::Mesh& mesh, size_t ring, size_t ringSize);

    static constexpr float DEFAULT_TOLERANCE = 0.05f;
    /// Most rings one stitch may span, so that the shading along it stays smooth.
    static constexpr int MAX_SPAN = 12;
};

}  // namespace Orvo
