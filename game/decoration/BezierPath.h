#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "game/decoration/Path.h"

namespace Orvo {

/// A point of a vector outline, in outline units.
struct Vector2d {
    double x = 0;
    double y = 0;

    void VisitFields(Engine::FieldVisitor& v) {
        v.Field("x", x);
        v.Field("y", y);
    }
};

/// The path kind every level uses: a vector outline flattened by the geometry library, along
/// which the bag moves while the finger is held.
class BezierPath : public Path {
public:
    void VisitFields(Engine::FieldVisitor& v) override;

    /// The outline's points.
    std::vector<Vector2d> svgPoints;
    /// The outline's drawing commands (geometry/geometry.h codes).
    std::vector<uint32_t> svgCommands;
    /// Not read by the game.
    float time = 0.2f;
    /// Minimum real time between two drawing vibrations, seconds.
    float rate = 0.2f;

protected:
    void InitInternal() override;
    void DoFrameInternal() override;

private:
    bool Tap();
    bool Advance();
    void Vibrate();

    float lastTime = 0;
};

}  // namespace Orvo
