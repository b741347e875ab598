/*
 * Lays the rings of an icing tube along a polyline, either all at once or by patching a mesh that
 * already holds most of them. Build leaves its result in the shared build lists. Update checks
 * whether its cached segments still fit, cuts the mesh back to the last ring worth keeping, emits
 * the rest into the same lists, bends it and moves it over. Both do the same float arithmetic in
 * the same order, so a change to one must be made in the other.
 */
#include "game/tools/BrushTube.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/Mesh.h"
#include "game/decoration/CylinderBend.h"
#include "game/decoration/Path.h"
#include "game/decoration/StrokeShape.h"
#include "game/frame/MathUtils.h"
#include "game/tools/Brush.h"
#include "game/tools/BrushMaterial.h"
#include "game/tools/BrushTip.h"

namespace Orvo {
namespace {

// A zero, negative or NaN radius leaves the entries flat. The angle comes from the unbent x, so it
// is taken before the vertex is overwritten and serves the normal too; no entry may pass through
// here twice.
void BendBuilt(size_t from, float radius) {
    if (!(radius > 0)) {
        return;
    }
    for (size_t i = from; i < Path::Lists().vertices.size(); ++i) {
        const float phi = CylinderBend::Angle(Path::Lists().vertices[i].x, radius);
        Path::Lists().vertices[i] = CylinderBend::Turn(Path::Lists().vertices[i], phi);
        Path::Lists().normals[i] = CylinderBend::Turn(Path::Lists().normals[i], phi);
    }
}

// Makes room for `n` entries, with some to spare once a list has to grow.
template <class T>
void Room(std::vector<T>& list, size_t n) {
    if (list.capacity() < n) {
        list.reserve(n + n / 2);
    }
}

}  // namespace

// Needs at least two points, with neighbours apart: the first direction reads points[1], and each
// step divides by the segment's length.
void BrushTube::Build(Brush& shaper, std::span<const glm::vec2> points, float length, bool limited,
                      float radius) {
    auto append = [&shaper](float w, glm::vec2 p, glm::vec2 dir, float l) {
        shaper.Append(w, p, dir, l);
    };
    float a = Brush::GetSize(0);
    glm::vec2 direction = MathUtils::Normalized(points[1] - points[0]);
    shaper.AppendApex(points[0] - direction * a * 0.5f, direction, -a * 0.5f);
    StrokeShape::StartCap(append, points[0], direction, a);
    float d = 0;
    glm::vec2 end = points[0];
    for (size_t i = 1; i < points.size(); ++i) {
        // The length still to cover. With three segments of 1 and a length of 2.5 it runs 2.5,
        // 1.5, 0.5: two full segments, then a ring halfway along the third. At 0 the loop stops
        // before the next fan.
        const float r = limited ? length - d : std::numeric_limits<float>::infinity();
        if (!(r > 0)) {
            break;
        }
        const float w = Brush::GetSize(d);
        const glm::vec2 s = points[i] - points[i - 1];
        const float l = glm::length(s);
        const glm::vec2 u = s / l;
        StrokeShape::Corner(append, points[i - 1], direction, u, w, d,
                            StrokeShape::CornerRings(direction, u));
        const bool full = r >= l;
        end = full ? points[i] : points[i - 1] + u * r;
        d = d + (full ? l : r);
        a = Brush::GetSize(d);
        shaper.Append(a, end, u, d);
        direction = u;
        if (!full) {
            break;
        }
    }
    StrokeShape::EndCap(append, end, direction, a, d);
    BendBuilt(0, radius);
}

// A null lastMesh matches no mesh, so SameSetting fails and Update goes through Prepare.
void BrushTube::Reset() {
    fullSegments = -1;
    lastMesh = nullptr;
}

void BrushTube::Update(Brush& shaper, std::span<const glm::vec2> points, float length, float radius,
                       Engine::Mesh& mesh, size_t room) {
    if (Grown(shaper, points, radius, mesh)) {
        Extend(points, mesh, room);
    } else if (!Prepared(shaper, points, radius, mesh)) {
        Prepare(shaper, points, radius, mesh, room);
    }
    const size_t n = points.size();
    // A longer tube keeps every ring that was closed (the test only gets truer as the length
    // grows); a shorter one is searched from the start.
    size_t full = fullSegments >= 0 && length >= lastLength ? static_cast<size_t>(fullSegments) : 0;
    while (full + 1 < n && Full(full + 1, length)) {
        ++full;
    }
    const bool fresh = fullSegments < 0;
    // Going from 5 full segments to 8 keeps 5 and emits 6 to 8; going back to 3 keeps 3 and emits
    // only a tail. The old partial ring and end cap are cut either way.
    const size_t kept = fresh ? 0 : std::min(full, static_cast<size_t>(fullSegments));
    const size_t keptRings = fresh ? 0 : RingsThrough(kept);
    Truncate(mesh, keptRings);
    // Commit copies indices unshifted, so they must already count from the start of the mesh. The
    // base is therefore set after Truncate and before Emit, and goes back to 0 for others who
    // share it.
    Brush::Shared().vertexBase = static_cast<int>(mesh.vertices.size());
    Emit(shaper, points, fresh, kept, full, length);
    BendBuilt(0, radius);
    Commit(mesh);
    Brush::Shared().vertexBase = 0;
    fullSegments = static_cast<long>(full);
    lastLength = length;
    // Read after Commit, so the tube's own changes do not look like someone else's.
    lastRevision = mesh.revision;
}

// Points are compared by address, not by value: a list that moved in memory as it grew is prepared
// afresh, while points rewritten in place call for a Reset.
bool BrushTube::SameSetting(const Brush& shaper, std::span<const glm::vec2> points, float radius,
                            const Engine::Mesh& mesh) const {
    return lastMesh == &mesh && lastRevision == mesh.revision && preparedPoints == points.data() &&
           preparedShaper == &shaper && preparedRingSize == shaper.GetTipVertexCount() &&
           preparedRadius == radius && preparedMaterial == Brush::GetMaterial();
}

bool BrushTube::Prepared(const Brush& shaper, std::span<const glm::vec2> points, float radius,
                         const Engine::Mesh& mesh) const {
    return SameSetting(shaper, points, radius, mesh) && preparedCount == points.size();
}

bool BrushTube::Grown(const Brush& shaper, std::span<const glm::vec2> points, float radius,
                      const Engine::Mesh& mesh) const {
    // Only a stroke grows: the same list with points appended after the last one prepared.
    return fullSegments >= 0 && SameSetting(shaper, points, radius, mesh) &&
           points.size() > preparedCount && points[preparedCount - 1] == preparedLast;
}

// The fields are set before Extend, which reads the ring size, index count and material to work
// out how much room to make.
void BrushTube::Prepare(const Brush& shaper, std::span<const glm::vec2> points, float radius,
                        Engine::Mesh& mesh, size_t room) {
    preparedPoints = points.data();
    preparedShaper = &shaper;
    preparedRingSize = shaper.GetTipVertexCount();
    preparedRadius = radius;
    preparedMaterial = Brush::GetMaterial();
    lastMesh = &mesh;
    fullSegments = -1;

    ringIndices = 0;
    for (const TipShapeSegment& segment : shaper.GetTip()->segments) {
        // Six indices for each edge between neighbouring tip points, so a polyline of 8 points
        // gives 42 per pair of rings. The test keeps size() - 1 from wrapping round on an empty
        // one.
        ringIndices += 6 * (segment.points.size() > 0 ? segment.points.size() - 1 : 0);
    }
    segments.clear();
    // A placeholder, so that segments[i] is the stretch from points[i - 1] to points[i] and 0 can
    // stand for the start.
    segments.emplace_back();
    startDirection = MathUtils::Normalized(points[1] - points[0]);
    ringLengths.clear();
    Extend(points, mesh, room);
}

void BrushTube::Extend(std::span<const glm::vec2> points, Engine::Mesh& mesh, size_t room) {
    // The same directions, lengths, distances and fans as Build computes on the way.
    const size_t last = segments.size() - 1;
    glm::vec2 direction = last == 0 ? startDirection : segments[last].direction;
    float d = last == 0 ? 0 : segments[last].start + segments[last].length;
    size_t rings = RingsThrough(last);
    const size_t planned = std::max(points.size(), room);
    Room(segments, planned);
    for (size_t i = segments.size(); i < points.size(); ++i) {
        const glm::vec2 s = points[i] - points[i - 1];
        const float l = glm::length(s);
        const glm::vec2 u = s / l;
        const int corner = StrokeShape::CornerRings(direction, u);
        segments.push_back(Segment{u, l, d, corner, rings});
        // The fan plus one closing ring: 10 rings before a segment with a fan of 3 make 14 before
        // the next, matching RingsThrough.
        rings += static_cast<size_t>(corner) + 1;
        d = d + l;
        direction = u;
    }
    preparedCount = points.size();
    preparedLast = points.back();
    // Room for the whole tube (and its widest tail) at once, so updates never allocate. The
    // points still to come are counted one ring each; a stroke that turns sharply more often
    // makes room again now and then.
    const size_t most =
        rings + (planned - points.size()) + StrokeShape::FULL_FAN + 1 + StrokeShape::CAP_SECTIONS;
    const size_t vertexCount = most * static_cast<size_t>(preparedRingSize);
    Room(ringLengths, most);
    Room(mesh.vertices, vertexCount);
    Room(mesh.normals, vertexCount);
    if (preparedMaterial && preparedMaterial->HasUvs()) {
        Room(mesh.uv, vertexCount);
    }
    Room(mesh.indices, most * ringIndices);
}

// Subtracts just as Build does for its remaining length; comparing against start + length could
// round differently and break the match.
bool BrushTube::Full(size_t segment, float length) const {
    return length - segments[segment].start >= segments[segment].length;
}

size_t BrushTube::RingsThrough(size_t segment) const {
    return segment == 0 ? 1 + StrokeShape::CAP_SECTIONS
                        : segments[segment].ringsBefore +
                              static_cast<size_t>(segments[segment].cornerRings) + 1;
}

// Cuts to whole rings: keeping 5 rings of 8 vertices, with 42 indices per gap, leaves 40 vertices
// and 168 indices. Empty texture coordinates stay empty instead of being padded.
void BrushTube::Truncate(Engine::Mesh& mesh, size_t rings) {
    const size_t vertexCount = rings * static_cast<size_t>(preparedRingSize);
    mesh.vertices.resize(vertexCount);
    mesh.normals.resize(vertexCount);
    if (!mesh.uv.empty()) {
        mesh.uv.resize(vertexCount);
    }
    mesh.colors.clear();
    mesh.subMeshes.clear();
    mesh.indices.resize(rings > 0 ? (rings - 1) * ringIndices : 0);
    ringLengths.resize(rings);
}

void BrushTube::Emit(Brush& shaper, std::span<const glm::vec2> points, bool fresh, size_t kept,
                     size_t full, float length) {
    auto append = [this, &shaper](float w, glm::vec2 p, glm::vec2 dir, float l) {
        ringLengths.push_back(l);
        shaper.Append(w, p, dir, l);
    };
    if (fresh) {
        const float a = Brush::GetSize(0);
        // AppendApex does not go through `append`, so its ring is recorded by hand.
        ringLengths.push_back(-a * 0.5f);
        shaper.AppendApex(points[0] - startDirection * a * 0.5f, startDirection, -a * 0.5f);
        StrokeShape::StartCap(append, points[0], startDirection, a);
    }
    for (size_t i = kept + 1; i <= full; ++i) {
        const Segment& s = segments[i];
        StrokeShape::Corner(append, points[i - 1],
                            i == 1 ? startDirection : segments[i - 1].direction, s.direction,
                            Brush::GetSize(s.start), s.start, s.cornerRings);
        const float d = s.start + s.length;
        append(Brush::GetSize(d), points[i], s.direction, d);
    }
    // The rings after the last point reached: a partial ring and the end cap.
    glm::vec2 direction = full == 0 ? startDirection : segments[full].direction;
    glm::vec2 end = points[full];
    float d = full == 0 ? 0 : segments[full].start + segments[full].length;
    float a = Brush::GetSize(d);
    const size_t next = full + 1;
    if (next < points.size()) {
        const Segment& s = segments[next];
        // Segment `next` is not full, so r is below its length. With start 2 and length 2.5 the
        // last ring lies 0.5 along; at 0 or less only the end cap follows, on the last point
        // reached.
        const float r = length - s.start;
        if (r > 0) {
            StrokeShape::Corner(append, points[next - 1], direction, s.direction,
                                Brush::GetSize(s.start), s.start, s.cornerRings);
            end = points[next - 1] + s.direction * r;
            d = s.start + r;
            a = Brush::GetSize(d);
            append(a, end, s.direction, d);
            direction = s.direction;
        }
    }
    StrokeShape::EndCap(append, end, direction, a, d);
}

void BrushTube::Commit(Engine::Mesh& mesh) {
    // Taken before the inserts, as they mark where the changed tails begin.
    const size_t firstVertex = mesh.vertices.size();
    const size_t firstIndex = mesh.indices.size();
    mesh.vertices.insert(mesh.vertices.end(), Path::Lists().vertices.begin(),
                         Path::Lists().vertices.end());
    mesh.normals.insert(mesh.normals.end(), Path::Lists().normals.begin(),
                        Path::Lists().normals.end());
    mesh.uv.insert(mesh.uv.end(), Path::Lists().uvs.begin(), Path::Lists().uvs.end());
    for (int index : Path::Lists().indices) {
        mesh.indices.push_back(index < 0 ? UINT32_MAX : static_cast<uint32_t>(index));
    }
    // The next Update bends its lists from entry 0 and commits them whole, so nothing old may
    // remain in them.
    Path::Lists().vertices.clear();
    Path::Lists().normals.clear();
    Path::Lists().uvs.clear();
    Path::Lists().indices.clear();
    mesh.MarkTailChanged({firstVertex, firstVertex, firstVertex, SIZE_MAX, firstIndex});
}

}  // namespace Orvo
