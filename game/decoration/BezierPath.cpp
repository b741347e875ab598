/*
 * Flattens a vector outline into a polyline and moves the drawing position along it while the
 * finger is held or automatic drawing is on. InitInternal builds the points and hands them to
 * Path. Each frame then goes from DoFrameInternal to Tap, which reads the first touch, and on to
 * Advance, which walks the points; the listener and the decorator are updated only if Advance did
 * its walk. iPoint and segTraveledDistance carry the place on the polyline from one frame to the
 * next.
 */
#include "game/decoration/BezierPath.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/data/Config.h"
#include "game/decoration/CakeSurface.h"
#include "game/decoration/Decorator.h"
#include "game/decoration/ProgressListener.h"
#include "game/frame/Utils.h"
#include "geometry/geometry.h"

namespace Orvo {

void BezierPath::VisitFields(Engine::FieldVisitor& v) {
    Path::VisitFields(v);
    v.Field("svgPoints", svgPoints);
    v.Field("svgCommands", svgCommands);
    v.Field("time", time);
    v.Field("rate", rate);
}

void BezierPath::InitInternal() {
    // The cast below reads the points as a plain run of x, y pairs, so a further field in Vector2d
    // stops the build here.
    static_assert(sizeof(Vector2d) == 2 * sizeof(double), "outline points are passed as pairs");
    const Engine::Transform* t = GetTransform();
    // Degrees to radians: 90 becomes about 1.5708.
    const float angle = t->GetLocalEulerAngles().z * 0.017453292f;
    setSpacing(0.01);
    // The returned count sizes the buffer that getPolyline fills, so this call has to come first.
    const int32_t n = makePolyline(reinterpret_cast<const double*>(svgPoints.data()),
                                   svgCommands.data(), static_cast<int32_t>(svgPoints.size()), 0, 0,
                                   angle, t->localScale.x, t->localScale.y);
    std::vector<glm::vec2> polyline(static_cast<size_t>(n));
    getPolyline(reinterpret_cast<float*>(polyline.data()));
    if (n < 2) {
        Engine::Log::Error("GEOMETRY: path {}: {}", GetGameObject()->GetName(),
                           getPolylineMessage());
    }
    SetPoints(std::move(polyline));
}

void BezierPath::DoFrameInternal() {
    if (!Tap()) {
        return;
    }
    if (CakeSurface* surface = GetSurface()) {
        if (ProgressListener* listener = surface->GetProgressListener()) {
            listener->SetCurrentPathLength(GetTraveledDistance());
        }
    }
    if (Decorator* d = GetDecorator()) {
        d->UpdateDecoration();
    }
}

bool BezierPath::Tap() {
    // Without a touch Advance still runs, because automatic drawing needs no finger.
    if (Engine::Input::touchCount() == 0) {
        return Advance();
    }
    const Engine::Touch& touch = Engine::Input::GetTouch(0);
    switch (touch.phase) {
        case Engine::TouchPhase::Began:
            if (!Engine::Input::IsPointerOverUI(touch.position)) {
                Input().touched = true;
                if (Decorator* d = GetDecorator()) {
                    d->Press();
                }
            }
            return false;
        case Engine::TouchPhase::Ended:
        case Engine::TouchPhase::Canceled:
            if (!Engine::Input::IsPointerOverUI(touch.position)) {
                Input().touched = false;
                if (Decorator* d = GetDecorator()) {
                    d->Release();
                }
            }
            return false;
        default:
            return Advance();
    }
}

bool BezierPath::Advance() {
    const InputState& input = Input();
    if (!(input.touched || input.automatic) || !input.ready) {
        return false;
    }
    const std::vector<glm::vec2>& p = GetPoints();
    float step = Config::DrawSpeed() * Engine::Time::smoothDeltaTime();
    SetTraveledDistanceValue(GetTraveledDistance() + step);
    // The total is capped at the path length, so the distance reported to the listener does not
    // run past the end.
    if (GetTraveledDistance() >= GetLength()) {
        SetCurrentPosition(p.back());
        SetTraveledDistanceValue(GetLength());
    }
    // One step may cross several points. With segments of length 1 and 2 and a step of 1.5 from
    // the start, the first pass uses up 1 and the second moves 0.5 into the next segment, a
    // quarter of it.
    while (step > 0 && iPoint < static_cast<int>(p.size())) {
        const glm::vec2 a = p[static_cast<size_t>(iPoint - 1)];
        const glm::vec2 b = p[static_cast<size_t>(iPoint)];
        const float m = glm::distance(a, b);
        const float rest = m - segTraveledDistance;
        // Two equal points give m = 0 and rest = 0, which takes this branch, so the division by m
        // below is not reached with zero.
        if (step > rest) {
            SetCurrentPosition(b);
            ++iPoint;
            segTraveledDistance = 0;
            step -= rest;
        } else {
            SetCurrentPosition(GetCurrentPosition() + (b - a) / m * step);
            segTraveledDistance += step;
            step = 0;
        }
    }
    if (!input.automatic && Config::DRAW_VIBRATE) {
        Vibrate();
    }
    return true;
}

void BezierPath::Vibrate() {
    const float now = Engine::Time::realtimeSinceStartup();
    // Real time limits the pulses: at the default rate of 0.2 there are at most about five a
    // second.
    if (now - lastTime >= rate) {
        lastTime = now;
        Utils::Instance()->Vibrate(30, 60);
    }
}

}  // namespace Orvo
