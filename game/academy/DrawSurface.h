#pragma once

#include <glm/vec2.hpp>

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Orvo {

class CakeSurface;
class Path;

/// A cake face drawn freely in the academy. The finger drags a cursor across the face's plane
/// and the path's decorator draws wherever it goes, the guideline showing what to copy. Each
/// path has ink for 1.5 times its length, shared by all its strokes; from half of it on the
/// player may declare the path complete. Sits beside the face's CakeSurface. A stroke's point
/// list has room, from its start, for every point the ink left can buy, so the decorator can
/// make room for the whole stroke at once.
class DrawSurface : public Engine::Component {
public:
    /// Cursor travel of a drag across the whole screen width.
    static constexpr float UNITS_PER_SCREEN_WIDTH = 4.0f;
    /// Vertical drags count this much more than horizontal ones.
    static constexpr float VERTICAL_GAIN = 1.2f;
    /// A stroke point is added only this far from the last one.
    static constexpr float POINT_SPACING = 0.05f;
    /// Ink of a path, as a multiple of its length.
    static constexpr float INK_PER_LENGTH = 1.5f;
    /// Share of the path's length to draw before it may be completed.
    static constexpr float COMPLETE_SHARE = 0.5f;

    /// Sets the face's paths up for drawing (switched off) and switches its obstacles off.
    void Init();
    /// Switches the face on and readies its first path.
    void Begin();
    /// One frame of drawing on the current path.
    void DoFrame();
    /// The player declared the current path complete: it ends and the next one is readied.
    void CompleteDraw();
    /// True when no path is left to draw.
    bool Finished() const { return paths.empty() || iPath >= static_cast<int>(paths.size()); }
    /// Whether `point` lies on the face; every point does, on every kind of face.
    virtual bool Contains(glm::vec2 point) const;

    /// The path being drawn, or null.
    Path* CurrentPath() const;
    const std::vector<Engine::Ref<Path>>& Paths() const { return paths; }
    int PathIndex() const { return iPath; }
    /// The drawing cursor, in the path's plane.
    glm::vec2 CursorPosition() const { return cursorPos; }
    /// The points of the current (or last) stroke.
    const std::vector<glm::vec2>& StrokePoints() const { return points; }
    /// Ink used on the current path.
    float InkUsed() const { return length; }
    /// Ink the current path has in all (0 without a path).
    float InkBudget() const;
    bool IsTouched() const { return touched; }
    bool IsPressed() const { return pressed; }

private:
    /// Readies path `iPath`: guideline shown, decorator prepared, ink full.
    void StartPath();
    /// The points the ink left can still buy, with the stroke's first point.
    size_t StrokeRoom() const;
    /// Ends the stroke being drawn, if there is one.
    void EndStroke();
    /// One frame of the first touch; true when a point was added.
    bool Drag();
    /// The finger moved to `position` (pixels); true when a point was added.
    bool MoveTo(glm::vec2 position);

    int iPath = 0;
    std::vector<Engine::Ref<Path>> paths;
    Engine::Ref<Path> path;
    std::vector<glm::vec2> points;
    glm::vec2 cursorPos{0.0f};
    glm::vec2 touchPos{0.0f};
    float touchTime = 0;
    bool touched = false;
    bool pressed = false;
    float length = 0;
};

}  // namespace Orvo
