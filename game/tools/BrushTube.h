#pragma once

#include <glm/vec2.hpp>

#include <cstddef>
#include <span>
#include <vector>

namespace Engine {
class Mesh;
}

namespace Orvo {

class Brush;

/// Builds the tube of a brush along a polyline ring by ring: the start apex and cap, a ring at
/// every point reached with fans around sharp corners, a partial last ring and the end cap.
///
/// Build runs the whole tube into the shared build lists (the reference). Update keeps one
/// mesh in step with a growing or shrinking travelled distance: the rings up to the last
/// point reached stay as they are, and only the rings after it are emitted again, so the
/// work follows what changed. Both produce the same arrays, bit for bit.
class BrushTube {
public:
    /// Emits the whole tube up to `length` (every point when `limited` is false) into the
    /// build lists and bends it on a round surface.
    static void Build(Brush& shaper, std::span<const glm::vec2> points, float length, bool limited,
                      float radius);

    /// Brings `mesh` to the tube up to `length` along `points`. The mesh must be the one this
    /// tube last updated, or any mesh after Reset.
    void Update(Brush& shaper, std::span<const glm::vec2> points, float length, float radius,
                Engine::Mesh& mesh);
    /// Forgets the mesh: the next Update builds from the start.
    void Reset();

private:
    struct Segment {
        glm::vec2 direction;
        float length;
        /// Distance along the path at its start point.
        float start;
        /// Rings of the fan at its start point.
        int cornerRings;
        /// Rings before its fan.
        int ringsBefore;
    };

    void Prepare(Brush& shaper, std::span<const glm::vec2> points, float radius);
    bool Full(size_t segment, float length) const;
    void Truncate(Engine::Mesh& mesh, size_t keptSegments) const;
    void Emit(Brush& shaper, std::span<const glm::vec2> points, size_t from, size_t to,
              float length);
    void Append(Brush& shaper, float width, glm::vec2 position, glm::vec2 direction, float length);
    void Commit(Engine::Mesh& mesh, size_t firstNewVertex, size_t firstNewIndex);

    const glm::vec2* preparedPoints = nullptr;
    size_t preparedCount = 0;
    const Brush* preparedShaper = nullptr;
    int preparedRingSize = 0;
    float preparedRadius = 0;
    std::vector<Segment> segments;
    /// Distance along the path of every ring in the mesh.
    std::vector<float> ringLengths;
    /// Segments whose closing ring is in the mesh; -1: nothing built yet.
    long fullSegments = -1;
    float lastLength = 0;
};

}  // namespace Orvo
