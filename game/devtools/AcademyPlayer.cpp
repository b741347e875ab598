/*
 * Plays academy lessons through simulated finger input, spread over frames. Update first releases
 * a pending tap, then handles a won lesson, then lets Trace advance the stroke; once Trace has
 * nothing left, it lifts and, on a later frame, taps the complete control. Strokes and taps share
 * one finger id, so a stroke is lifted before a tap presses.
 */
#include "game/devtools/AcademyPlayer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/academy/AcademyGameplay.h"
#include "game/academy/DrawSurface.h"
#include "game/decoration/Path.h"
#include "game/devtools/AutoPlayer.h"

namespace Orvo {

namespace {

constexpr int BOT_FINGER = 0;

bool OnScreen(glm::vec2 point) {
    const glm::vec2 screen(static_cast<float>(Engine::Screen::width()),
                           static_cast<float>(Engine::Screen::height()));
    // On a screen 1000 pixels wide, x must stay within 120 to 880.
    const glm::vec2 low = screen * AcademyPlayer::MARGIN;
    const glm::vec2 high = screen * (1 - AcademyPlayer::MARGIN);
    return point.x >= low.x && point.y >= low.y && point.x <= high.x && point.y <= high.y;
}

}  // namespace

glm::vec2 AcademyPlayer::FingerFor(glm::vec2 finger, glm::vec2 cursor, glm::vec2 target,
                                   int width) {
    glm::vec2 units = target - cursor;
    // Dividing by the gain undoes the larger vertical response, so both axes then convert to
    // pixels at the same scale.
    units.y /= DrawSurface::VERTICAL_GAIN;
    return finger + units * static_cast<float>(width) / DrawSurface::UNITS_PER_SCREEN_WIDTH;
}

void AcademyPlayer::Update() {
    AcademyGameplay* academy = AcademyGameplay::Instance();
    // Tapping must come first: it releases the held finger, even when the lesson has gone or the
    // bot is done.
    if (Tapping() || !academy || Done() || academy == finished.Get()) {
        return;  // a tap to finish, no lesson, or the finished one is still being replaced
    }
    if (academy->Won()) {
        Lift();
        ++finishedLessons;
        // Remembering the lesson keeps later frames from counting the same win again.
        finished = academy;
        if (!Done() && academy->nextButton) {
            Tap(academy->nextButton->GetGameObject());
        }
        return;
    }
    const DrawSurface* surface = academy->CurrentSurface();
    if (!surface || !surface->CurrentPath() || Trace(*academy) || Lift()) {
        return;  // between paths, drawing, or lifting the finger first
    }
    Engine::GameObject* complete = academy->completeDecorationButton.Get();
    if (complete && complete->activeInHierarchy()) {
        Tap(complete);
    }
}

bool AcademyPlayer::Trace(AcademyGameplay& academy) {
    const DrawSurface* surface = academy.CurrentSurface();
    Path* path = surface ? surface->CurrentPath() : nullptr;
    if (!path || path->GetPoints().size() < 2) {
        return false;
    }
    // Progress restarts only for a different path, so a new grip resumes where the last one
    // stopped.
    if (path != tracing.Get()) {
        tracing = path;
        traced = 0;
    }
    if (traced >= path->GetLength() || surface->InkUsed() >= surface->InkBudget()) {
        return false;
    }
    if (!fingerDown) {
        finger = AutoPlayer::FreeSpot();
        fingerDown = true;
        Engine::Input::PressFinger(BOT_FINGER, finger);
        return true;
    }
    // The clamp lands the last step on the end: a length of 0.1 is traced at 0.07, then 0.1.
    const float next = std::min(path->GetLength(), traced + STEP);
    // Aiming from the cursor's actual position keeps errors from adding up over the steps.
    const glm::vec2 to =
        FingerFor(finger, surface->CursorPosition(), AutoPlayer::PointAt(path->GetPoints(), next),
                  Engine::Screen::width());
    if (!OnScreen(to)) {
        // `traced` is left unchanged, so the same step is tried again after the new press.
        Lift();  // pressed again beside the controls next frame, as a finger takes a new grip
        return true;
    }
    traced = next;
    finger = to;
    Engine::Input::MoveFinger(BOT_FINGER, finger);
    return true;
}

bool AcademyPlayer::Lift() {
    if (!fingerDown) {
        return false;
    }
    fingerDown = false;
    Engine::Input::ReleaseFinger(BOT_FINGER);
    return true;
}

void AcademyPlayer::Tap(Engine::GameObject* control) {
    auto* rect = control->GetComponent<Engine::RectTransform>();
    if (!rect) {
        return;
    }
    glm::vec2 corners[4];
    rect->GetScreenCorners(corners);
    Engine::Input::PressFinger(BOT_FINGER, (corners[0] + corners[2]) * 0.5f);
    // Set only after a real press, so a control without a rect leaves nothing to release.
    tapHeld = true;
}

bool AcademyPlayer::Tapping() {
    if (!tapHeld) {
        return false;
    }
    tapHeld = false;
    Engine::Input::ReleaseFinger(BOT_FINGER);
    return true;
}

}  // namespace Orvo
