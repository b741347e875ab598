#pragma once

#include <glm/vec2.hpp>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneRuntime.h"
#include "game/decoration/Path.h"
#include "game/tools/Brush.h"
#include "game/tools/BrushMaterial.h"
#include "game/tools/BrushTip.h"

namespace TestSupport {

/// A path whose points are given directly.
class PlainPath : public Orvo::Path {
public:
    using Path::SetPoints;
    using Path::SetTraveledDistanceValue;
};

/// A round tip of `count` points on a circle standing on the surface (first = last point).
inline Orvo::TipShapeSegment RoundTipSegment(int count) {
    Orvo::TipShapeSegment s;
    for (int k = 0; k < count; ++k) {
        const float a =
            2 * std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(count - 1);
        s.points.emplace_back(0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a));
        s.normals.emplace_back(std::cos(a), std::sin(a));
        s.uvs.push_back(static_cast<float>(k) / static_cast<float>(count - 1));
    }
    return s;
}

/// Points `spacing` apart along a gentle wave `length` long in x.
inline std::vector<glm::vec2> WavePoints(float length, float spacing) {
    std::vector<glm::vec2> points;
    const int n = static_cast<int>(length / spacing);
    for (int i = 0; i <= n; ++i) {
        const float x = static_cast<float>(i) * spacing;
        points.emplace_back(x, 0.3f * std::sin(x * 0.7f));
    }
    return points;
}

/// A level-like hierarchy: a path, a brush with its tip, and a brush material in force.
/// The brush works on the path through the academy entry, which needs no asset templates.
struct BrushScene {
    Engine::GameObject* root = nullptr;
    PlainPath* path = nullptr;
    Orvo::Brush* brush = nullptr;
    Orvo::BrushTip* tip = nullptr;
    Orvo::BrushMaterial* material = nullptr;

    template <class BrushType, class MaterialType>
    static BrushScene Make(std::vector<glm::vec2> points, std::vector<Orvo::TipShapeSegment> tip) {
        BrushScene s;
        s.root = Engine::CreateGameObject("Level");
        s.path = Engine::CreateGameObject("Path", s.root)->AddComponent<PlainPath>();
        s.path->SetPoints(std::move(points));
        s.tip = Engine::CreateGameObject("Tip", s.root)->AddComponent<Orvo::BrushTip>();
        s.tip->segments = std::move(tip);
        s.brush = Engine::CreateGameObject("Brush", s.root)->AddComponent<BrushType>();
        s.brush->SetTip(s.tip);
        s.material = Engine::CreateGameObject("Material", s.root)->AddComponent<MaterialType>();
        Orvo::Brush::SetMaterial(s.material);
        s.path->SetDecorator(s.brush);
        s.brush->Init();
        s.brush->InitDraw(s.path);
        return s;
    }

    /// Sets the travelled distance the materials read, as a moving path would.
    void Travel(float d) const { path->SetTraveledDistanceValue(d); }
};

}  // namespace TestSupport
