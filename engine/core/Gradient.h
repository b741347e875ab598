#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/FieldVisitor.h"

namespace Engine {

/// A colour (alpha ignored) at a time in [0, 1].
struct GradientColorKey {
    Color color;
    float time = 0;

    void VisitFields(FieldVisitor& v) {
        v.Field("color", color);
        v.Field("time", time);
    }
};

/// An opacity at a time in [0, 1].
struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;

    void VisitFields(FieldVisitor& v) {
        v.Field("alpha", alpha);
        v.Field("time", time);
    }
};

/// Blend mixes neighbouring keys linearly; Fixed holds each key's value up to its time.
enum class GradientMode { Blend, Fixed };

/// Colour over [0, 1] from separate colour and alpha keys; white and opaque by default.
class Gradient {
public:
    Gradient();
    /// From `from` at 0 to `to` at 1, alpha included.
    Gradient(const Color& from, const Color& to);
    /// Replaces both key lists (any order).
    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);

    /// The colour at `time` (clamped to [0, 1]); outside the keys, the nearest key holds.
    Color Evaluate(float time) const;

    const std::vector<GradientColorKey>& ColorKeys() const { return colorKeys; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphaKeys; }
    GradientMode Mode() const { return mode; }
    void SetMode(GradientMode value) { mode = value; }

    void VisitFields(FieldVisitor& v);

private:
    void SortKeys();

    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;
    GradientMode mode = GradientMode::Blend;
};

}  // namespace Engine
