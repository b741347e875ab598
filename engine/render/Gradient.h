#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/FieldVisitor.h"

namespace Engine {

struct GradientColorKey {
    Color color;
    float time = 0;
    void VisitFields(FieldVisitor& v) {
        v.Field("color", color);
        v.Field("time", time);
    }
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
    void VisitFields(FieldVisitor& v) {
        v.Field("alpha", alpha);
        v.Field("time", time);
    }
};

/// A colour gradient over 0..1: colour keys and alpha keys, blended linearly between keys
/// and held beyond the first and last. No keys at all reads as opaque white.
class Gradient {
public:
    Gradient() = default;
    /// A gradient from `from` at 0 to `to` at 1, alpha included.
    Gradient(const Color& from, const Color& to);

    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;

    /// The colour at `time` (clamped to 0..1).
    Color Evaluate(float time) const;
    void VisitFields(FieldVisitor& v) {
        v.Field("colorKeys", colorKeys);
        v.Field("alphaKeys", alphaKeys);
    }
};

}  // namespace Engine
