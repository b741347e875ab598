#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Orvo {

class AcademyGameplay;
class Path;

/// The academy bot. It draws as a finger would: pressed beside the controls, it drags the
/// cursor along each path's guideline a little every frame, lifting and pressing again before
/// the finger leaves the screen. When the guideline is traced (or the ink is out) it lifts and
/// taps the complete control, which shows from half the ink on; after the win it taps the next
/// control, until `lessons` lessons are done. Lives in the persistent scene.
class AcademyPlayer final : public Engine::Component {
public:
    /// Cursor travel per frame, more than the stroke's point spacing.
    static constexpr float STEP = 0.07f;
    /// Share of the screen kept free along each edge; the finger is lifted before it.
    static constexpr float MARGIN = 0.12f;

    /// Lessons to finish; 0 or less: keep playing.
    int lessons = 0;

    void Update() override;

    int FinishedLessons() const { return finishedLessons; }
    /// True once `lessons` lessons are finished.
    bool Done() const { return lessons > 0 && finishedLessons >= lessons; }

    /// Where the finger at `finger` (pixels) goes so that the cursor moves from `cursor` to
    /// `target` (plane units), on a screen `width` pixels wide.
    static glm::vec2 FingerFor(glm::vec2 finger, glm::vec2 cursor, glm::vec2 target, int width);

private:
    /// One frame of drawing the current path; false when there is nothing left to trace.
    bool Trace(AcademyGameplay& academy);
    /// Lifts the finger if it is down; true when it was.
    bool Lift();
    /// Presses and, the next frame, releases the finger on `control`.
    void Tap(Engine::GameObject* control);
    /// Continues a tap in progress; true while one is.
    bool Tapping();

    int finishedLessons = 0;
    bool fingerDown = false;
    glm::vec2 finger{0.0f};
    Engine::Ref<Path> tracing;
    float traced = 0;
    bool tapHeld = false;
    Engine::Ref<AcademyGameplay> finished;
};

}  // namespace Orvo
