/*
 * Turns finger drags into strokes on a cake face, one path after another. Init collects the paths
 * from the CakeSurface, Begin readies the first, DoFrame reads the first touch, and CompleteDraw
 * closes a path and moves on to the next. While a path is open, MoveTo shifts the cursor by the
 * finger's travel, adds stroke points and passes them to the path's decorator. The length drawn so
 * far links these steps: it stops the drawing when the ink is used up and decides when the
 * complete control appears.
 */
#include "game/academy/DrawSurface.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "game/academy/AcademyGameplay.h"
#include "game/decoration/CakeSurface.h"
#include "game/decoration/Decorator.h"
#include "game/decoration/Obstacle.h"
#include "game/decoration/Path.h"

namespace Orvo {

void DrawSurface::Init() {
    // Emptied first, so that a face without a CakeSurface is left with no paths: Begin then
    // readies nothing and Finished is true at once.
    paths.clear();
    CakeSurface* surface = GetComponent<CakeSurface>();
    if (!surface) {
        Engine::Log::Error("ACADEMY: {}: a draw surface without a CakeSurface has nothing to draw",
                           GetGameObject()->GetName());
        return;
    }
    // The face sets its active paths up (switched off, no key) and measures its radius.
    surface->Init(false, false);
    paths = surface->Paths();
    std::vector<Obstacle*> obstacles;
    GetGameObject()->GetComponentsInChildren(obstacles);
    for (Obstacle* obstacle : obstacles) {
        obstacle->GetGameObject()->SetActive(false);
    }
}

void DrawSurface::Begin() {
    AcademyGameplay* academy = AcademyGameplay::Instance();
    if (CakeSurface* surface = GetComponent<CakeSurface>(); surface && academy) {
        surface->BeginDraw(academy->PastryBagRef(), academy->GetTransform());
    }
    // Comes before the check for paths, so a face with nothing to draw is still shown.
    GetGameObject()->SetActive(true);
    if (paths.empty()) {
        return;
    }
    iPath = 0;
    StartPath();
}

void DrawSurface::StartPath() {
    path = paths[static_cast<size_t>(iPath)];
    if (AcademyGameplay* academy = AcademyGameplay::Instance()) {
        academy->HideCompleteButton();
    }
    // Ink is reset only here, when a path is readied, so lifting the finger does not refill it.
    length = 0;
    Path* p = path.Get();
    if (!p) {
        return;
    }
    p->BeginDraw();
    // The cursor starts at the path's first point wherever the finger lands, since drags move it
    // by their travel and not to the touch itself. A path without points starts it at the origin.
    cursorPos = p->GetPoints().empty() ? glm::vec2(0.0f) : p->GetPoints()[0];
}

void DrawSurface::CompleteDraw() {
    // A stroke still under the finger ends with its path.
    EndStroke();
    if (Path* p = path.Get()) {
        p->EndDraw();
    }
    ++iPath;
    if (iPath < static_cast<int>(paths.size())) {
        StartPath();
    } else {
        path.Reset();
    }
}

void DrawSurface::DoFrame() {
    // MoveTo uses path without testing it and relies on this check.
    if (path) {
        Drag();
    }
}

bool DrawSurface::Contains(glm::vec2) const {
    return true;
}

Path* DrawSurface::CurrentPath() const {
    return path.Get();
}

float DrawSurface::InkBudget() const {
    const Path* p = path.Get();
    return p ? INK_PER_LENGTH * p->GetLength() : 0.0f;
}

size_t DrawSurface::StrokeRoom() const {
    // Every point after the first is at least POINT_SPACING from the one before.
    const float left = std::max(0.0f, InkBudget() - length);
    // The two extra places hold the stroke's first point and one to spare. A path of length 2 has
    // 3 units of ink, so a first stroke gets 3 / 0.05 + 2 = 62 places.
    return static_cast<size_t>(std::ceil(left / POINT_SPACING)) + 2;
}

void DrawSurface::EndStroke() {
    // A lifted finger and CompleteDraw both end strokes; the flag makes the later call do nothing,
    // so the decorator gets one EndDraw per stroke.
    if (!pressed) {
        return;
    }
    pressed = false;
    // The decorator is reached through the current path, so a stroke has to be ended before path
    // is replaced or reset.
    if (Decorator* decorator = path ? path->GetDecorator() : nullptr) {
        decorator->EndDraw();
    }
}

bool DrawSurface::Drag() {
    if (Engine::Input::touchCount() == 0) {
        return false;
    }
    const Engine::Touch& touch = Engine::Input::GetTouch(0);
    switch (touch.phase) {
        case Engine::TouchPhase::Ended:
        case Engine::TouchPhase::Canceled:
            // With the flag down, a next touch that begins on a control leaves it down, and MoveTo
            // ignores that finger's moves.
            touched = false;
            EndStroke();
            return false;
        case Engine::TouchPhase::Stationary:
            return false;
        case Engine::TouchPhase::Began:
            // A touch on a control (the complete control) draws nothing.
            if (!Engine::Input::IsPointerOverUI(touch.position)) {
                touchPos = touch.position;
                touched = true;
            }
            return false;
        case Engine::TouchPhase::Moved:
            return MoveTo(touch.position);
    }
    return false;
}

bool DrawSurface::MoveTo(glm::vec2 position) {
    if (!touched || position == touchPos) {
        return false;
    }
    glm::vec2 delta = position - touchPos;
    delta.y *= VERTICAL_GAIN;
    // Both axes are divided by the screen width. On a screen 1080 pixels wide, 270 pixels sideways
    // move the cursor 270 * 4 / 1080 = 1 unit, and 270 pixels vertically move it 1.2.
    cursorPos += delta * UNITS_PER_SCREEN_WIDTH / static_cast<float>(Engine::Screen::width());
    Decorator* decorator = path->GetDecorator();
    if (decorator) {
        decorator->MoveCharacter(cursorPos);
    }
    touchPos = position;
    // Short moves still shift the cursor and the character, so they add up: with straight moves of
    // 0.02 units, the third one passes the spacing of 0.05 and adds a point.
    if (!points.empty() && glm::distance(cursorPos, points.back()) < POINT_SPACING) {
        return false;
    }
    if (!pressed) {
        touchTime -= Engine::Time::smoothDeltaTime();
        if (touchTime <= 0) {
            pressed = true;
            // Cleared when a stroke starts rather than when it ends, so StrokePoints still gives
            // the last stroke after the finger lifts.
            points.clear();
            points.reserve(StrokeRoom());
            if (decorator) {
                decorator->BeginDraw(cursorPos);
            }
        }
        if (!pressed) {
            return false;
        }
    }
    // Tested before the point is added, so the last segment may run slightly past the budget.
    // After that the cursor still follows the finger, but nothing is drawn.
    if (length >= InkBudget()) {
        return false;  // the ink for this path is used up
    }
    points.push_back(cursorPos);
    // A stroke's first point uses no ink and is not sent to Draw, because a segment needs two
    // points.
    if (points.size() >= 2) {
        if (decorator) {
            decorator->Draw(points);
        }
        length += glm::distance(points[points.size() - 2], points.back());
    }
    // For a path of length 2 this holds from 1 unit drawn, a third of its 3 units of ink.
    if (length >= COMPLETE_SHARE * path->GetLength()) {
        if (AcademyGameplay* academy = AcademyGameplay::Instance()) {
            academy->ShowCompleteButton();
        }
    }
    return true;
}

}  // namespace Orvo
