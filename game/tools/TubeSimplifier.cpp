/*
 * Thins a tube's triangles by going greedily from one kept ring to the farthest ring that a
 * straight stitch can reach. Simplify works out the ring size from the tip and checks that the
 * index list is the expected stitching before it writes shorter stitches over it. OnChords and
 * NormalFits decide how far a stitch reaches, and EachIndex supplies the one index order used for
 * both checking and writing.
 */
#include "game/tools/TubeSimplifier.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cstdint>

#include "engine/render/Mesh.h"
#include "game/tools/TipShapeSegment.h"

namespace Orvo {
namespace {

// The normal of a dropped ring may turn this much (cosine of about 3.6 degrees) from the
// blend of its neighbours' before the light on it would change.
constexpr float NORMAL_COSINE = 0.998f;

struct Rings {
    Engine::Mesh& mesh;
    std::span<const TipShapeSegment> tip;
    size_t size;  // vertices per ring
    size_t count;

    // Hands each index of the quads between rings `a` and `b` to `use`, in the order
    // Brush::Stitch lays them between neighbours; stops at the first false.
    template <class F>
    bool EachIndex(size_t a, size_t b, F use) const {
        // Moves past the points of earlier segments, so that no quad joins two separate polylines.
        size_t offset = 0;
        for (const TipShapeSegment& segment : tip) {
            for (size_t i = segment.points.size(); i-- > 1;) {
                const auto hi = static_cast<uint32_t>(b * size + offset + i);
                const auto lo = static_cast<uint32_t>(a * size + offset + i);
                // With one segment of 4 points, rings 0 and 1 and i = 3 give hi = 7 and lo = 3:
                // triangles 7, 6, 3 and 6, 2, 3.
                for (uint32_t index : {hi, hi - 1, lo, hi - 1, lo - 1, lo}) {
                    if (!use(index)) {
                        return false;
                    }
                }
            }
            offset += segment.points.size();
        }
        return true;
    }

    // Reads the index list without a bounds check, so the index count has to be compared first.
    bool Stitched() const {
        size_t at = 0;
        for (size_t ring = 1; ring < count; ++ring) {
            if (!EachIndex(ring - 1, ring, [&](uint32_t i) { return mesh.indices[at++] == i; })) {
                return false;
            }
        }
        return true;
    }

    // Every ring between `a` and `c` lies on the chords from ring `a` to ring `c`.
    bool OnChords(size_t a, size_t c, float tolerance) const {
        for (size_t ring = a + 1; ring < c; ++ring) {
            const float allowed = tolerance * TubeSimplifier::RingRadius(mesh, ring, size);
            for (size_t i = 0; i < size; ++i) {
                const glm::vec3 from = mesh.vertices[a * size + i];
                const glm::vec3 chord = mesh.vertices[c * size + i] - from;
                const glm::vec3 p = mesh.vertices[ring * size + i];
                const float squared = glm::dot(chord, chord);
                // The place along the chord closest to `p`, from 0 at ring `a` to 1 at ring `c`; a
                // chord of no length uses its start.
                const float s =
                    squared > 0 ? std::clamp(glm::dot(p - from, chord) / squared, 0.0f, 1.0f) : 0;
                if (glm::distance(p, from + chord * s) > allowed || !NormalFits(a, c, ring, i, s)) {
                    return false;
                }
            }
        }
        return true;
    }

    bool NormalFits(size_t a, size_t c, size_t ring, size_t i, float s) const {
        if (mesh.normals.empty()) {
            return true;
        }
        const glm::vec3 blend =
            mesh.normals[a * size + i] * (1 - s) + mesh.normals[c * size + i] * s;
        const glm::vec3 n = mesh.normals[ring * size + i];
        const float lengths = glm::length(blend) * glm::length(n);
        // The blend is not of unit length, so the cosine is scaled by both lengths. A zero normal
        // fails, which keeps the ring.
        return lengths > 0 && glm::dot(blend, n) >= NORMAL_COSINE * lengths;
    }
};

}  // namespace

float TubeSimplifier::RingRadius(const Engine::Mesh& mesh, size_t ring, size_t ringSize) {
    glm::vec3 centre(0.0f);
    for (size_t i = 0; i < ringSize; ++i) {
        centre += mesh.vertices[ring * ringSize + i];
    }
    centre /= static_cast<float>(ringSize);
    float radius = 0;
    for (size_t i = 0; i < ringSize; ++i) {
        radius = std::max(radius, glm::distance(centre, mesh.vertices[ring * ringSize + i]));
    }
    return radius;
}

bool TubeSimplifier::Simplify(Engine::Mesh& mesh, std::span<const TipShapeSegment> tip,
                              float tolerance) {
    size_t size = 0, quads = 0;
    for (const TipShapeSegment& segment : tip) {
        size += segment.points.size();
        quads += segment.points.empty() ? 0 : segment.points.size() - 1;
    }
    if (size == 0 || quads == 0 || mesh.vertices.size() % size != 0 || !mesh.subMeshes.empty()) {
        return false;
    }
    const Rings rings{mesh, tip, size, mesh.vertices.size() / size};
    // The ring count is tested first: for an empty mesh `count - 1` would wrap around.
    if (rings.count < 3 || mesh.indices.size() != (rings.count - 1) * quads * 6 ||
        !rings.Stitched()) {
        return false;
    }
    size_t out = 0;
    for (size_t a = 0; a + 1 < rings.count;) {
        size_t b = a + 1;
        // On 14 straight rings `b` stops at 12 because of MAX_SPAN, and a second stitch joins 12
        // to 13, so 13 stitches become 2.
        while (b + 1 < rings.count && b + 1 - a <= MAX_SPAN &&
               rings.OnChords(a, b + 1, tolerance)) {
            ++b;
        }
        // Writing in place works because the indices are computed from ring numbers, not read
        // back, and `out` cannot pass the old length.
        rings.EachIndex(a, b, [&](uint32_t i) {
            mesh.indices[out++] = i;
            return true;
        });
        a = b;
    }
    mesh.indices.resize(out);
    mesh.MarkTailChanged(
        {mesh.vertices.size(), mesh.normals.size(), mesh.uv.size(), mesh.colors.size(), 0});
    return true;
}

}  // namespace Orvo
