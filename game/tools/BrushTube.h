#pragma once

#include <glm/vec2.hpp>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {
class Mesh;
}

namespace Orvo {

class Brush;
class BrushMaterial;

/// Builds the tube of a brush along a polyline ring by ring: the start apex and cap, a ring at
/// every point reached with fans around sharp corners, a partial last ring and the end cap.
///
/// Build runs the whole tube into the shared build lists (the reference). Update keeps one
/// mesh in step with a growing or shrinking travelled distance: the rings up to the last
/// point reached stay as they are, and only the rings after it are emitted again, so the
/// work follows what changed. A point list that grows at its end (an academy stroke) is
/// extended the same way. Both produce the same arrays, bit for bit.
class BrushTube {
public:
    /// Emits the whole tube up to `length` (every point when `limited` is false) into the
    /// build lists and bends it on a round surface.
    static void Build(Brush& shaper, std::span<const glm::vec2> points, float length, bool limited,
                      float radius);

    /// Brings `mesh` to the tube up to `length` along `points`. The mesh must be the one this
    /// tube last updated, or any mesh after Reset. `room`: the points the list may grow to,
    /// made room for at once.
    void Update(Brush& shaper, std::span<const glm::vec2> points, float length, float radius,
                Engine::Mesh& mesh, size_t room = 0);
    /// Forgets the mesh: the next Update builds from the start.
    void Reset();

private:
    struct Segment {
        glm::vec2 direction{0.0f};
        float length = 0;
        /// Distance along the path at its start point.
        float start = 0;
        /// Rings of the fan at its start point.
        int cornerRings = 0;
        /// Rings before its fan.
        size_t ringsBefore = 0;
    };

    /// The same mesh, list, shaper, ring size, radius and material as prepared.
    bool SameSetting(const Brush& shaper, std::span<const glm::vec2> points, float radius,
                     const Engine::Mesh& mesh) const;
    bool Prepared(const Brush& shaper, std::span<const glm::vec2> points, float radius,
                  const Engine::Mesh& mesh) const;
    /// The prepared list has had points appended (a stroke being drawn).
    bool Grown(const Brush& shaper, std::span<const glm::vec2> points, float radius,
               const Engine::Mesh& mesh) const;
    void Prepare(const Brush& shaper, std::span<const glm::vec2> points, float radius,
                 Engine::Mesh& mesh, size_t room);
    /// Prepares the segments after the last one prepared and makes room in the mesh for
    /// `room` points.
    void Extend(std::span<const glm::vec2> points, Engine::Mesh& mesh, size_t room);
    /// The tube of `length` passes the end point of `segment`.
    bool Full(size_t segment, float length) const;
    /// Rings up to the one closing `segment` (0: the apex and the start cap).
    size_t RingsThrough(size_t segment) const;
    void Truncate(Engine::Mesh& mesh, size_t rings);
    /// Emits the closing rings of segments kept+1…full, then the tail, into the build lists.
    void Emit(Brush& shaper, std::span<const glm::vec2> points, bool fresh, size_t kept,
              size_t full, float length);
    /// Moves the build lists onto the mesh's tails.
    void Commit(Engine::Mesh& mesh);

    // What the cached segments were prepared for.
    const glm::vec2* preparedPoints = nullptr;
    size_t preparedCount = 0;
    glm::vec2 preparedLast{0.0f};
    const Brush* preparedShaper = nullptr;
    int preparedRingSize = 0;
    float preparedRadius = 0;
    const BrushMaterial* preparedMaterial = nullptr;
    const Engine::Mesh* lastMesh = nullptr;
    uint32_t lastRevision = 0;

    std::vector<Segment> segments;
    glm::vec2 startDirection{0.0f};
    size_t ringIndices = 0;
    /// Distance along the path of every ring in the mesh.
    std::vector<float> ringLengths;
    /// Segments whose closing ring is in the mesh; -1: nothing built yet.
    long fullSegments = -1;
    float lastLength = 0;
};

}  // namespace Orvo
