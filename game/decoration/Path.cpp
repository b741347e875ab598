/*
 * Keeps how far the decoration has come along a list of points and builds the guideline strip that
 * shows the route. Init prepares points, travel and guideline; BeginDecoration or BeginDraw then
 * shows the strip and starts the decorator, and EndDecoration or EndDraw hides it again.
 * SetTraveledDistance turns a distance into a segment and a position and has the decorator follow;
 * FallBack uses it to pull the path back after a hit. The input flags and the mesh building lists
 * are shared between paths.
 */
#include "game/decoration/Path.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/tween/Tweens.h"
#include "game/data/Config.h"
#include "game/data/Profile.h"
#include "game/decoration/AssetManager.h"
#include "game/decoration/CakeSurface.h"
#include "game/decoration/CameraController.h"
#include "game/decoration/CylinderBend.h"
#include "game/decoration/Decorator.h"
#include "game/decoration/Guideline.h"
#include "game/decoration/LevelHost.h"
#include "game/decoration/Obstacle.h"
#include "game/decoration/StrokeShape.h"
#include "game/frame/MathUtils.h"
#include "game/frame/Utils.h"
#include "game/services/Analytics.h"

namespace Orvo {
namespace {

constexpr float RADIANS_TO_DEGREES = 57.29578f;

// The guideline's building steps: one vertex, and one cross-section of two vertices with the
// two triangles joining it to the one before.
struct GuidelineStrip {
    float pathLength;
    float width;

    // Offsets the point by d to the left of direction. z falls from -0.01 at distance 0 to -0.02
    // at pathLength; as the normals face -z, later parts lie in front where the path crosses
    // itself. u grows by 0.5 per unit of distance, the scale BuildGuideline uses for Length.
    void Vertex(glm::vec2 position, glm::vec2 direction, float d, float distance) const {
        Path::BuildLists& lists = Path::Lists();
        lists.vertices.emplace_back(position.x - direction.y * d, position.y + direction.x * d,
                                    -0.01f * distance / pathLength - 0.01f);
        lists.normals.emplace_back(0, 0, -1);
        lists.uvs.emplace_back(distance * 0.5f + 1 + width, 0);
    }

    void Section(glm::vec2 position, glm::vec2 direction, float distance, float w) const {
        Vertex(position, direction, -w / 2, distance);
        Vertex(position, direction, w / 2, distance);
        std::vector<int>& indices = Path::Lists().indices;
        // Joins the last four vertices, so an earlier pair must be there already: with n = 4 the
        // triangles are 3, 2, 1 and 2, 0, 1, which wind the same way.
        const int n = static_cast<int>(Path::Lists().vertices.size());
        indices.insert(indices.end(), {n - 1, n - 2, n - 3, n - 2, n - 4, n - 3});
    }
};

}  // namespace

Path::BuildLists::BuildLists() {
    vertices.reserve(1000);
    normals.reserve(1000);
    uvs.reserve(1000);
    indices.reserve(2000);
}

// A build fills these lists, hands them to the mesh and clears them, so two builds must not
// overlap.
Path::BuildLists& Path::Lists() {
    static Engine::Global<BuildLists> lists;
    return *lists;
}

Path::InputState& Path::Input() {
    static Engine::Global<InputState> input;
    return *input;
}

void Path::VisitFields(Engine::FieldVisitor& v) {
    v.Field("decorator", decorator);
}

void Path::Init(bool preview) {
    InitInternal();
    ResetTravel();
    if (!preview) {
        // Reads points and length, so InitInternal has to run first.
        BuildGuideline();
        if (Decorator* d = GetDecorator()) {
            d->Init();
        }
    }
}

void Path::BeginDecoration() {
    currentPosition = points.empty() ? glm::vec2(0.0f) : points[0];
    GetGameObject()->SetActive(true);
    drawing = decorator ? decorator->StartDecoration(this, false) : nullptr;
    if (Guideline* g = GetGuideline()) {
        g->GetGameObject()->SetActive(true);
    }
}

void Path::EndDecoration() {
    if (Guideline* g = GetGuideline()) {
        g->GetGameObject()->SetActive(false);
    }
    if (Decorator* d = GetDecorator()) {
        d->EndDecoration();
    }
}

void Path::DoFrame() {
    DoFrameInternal();
}

void Path::StartOver() {
    ResetTravel();
    if (Engine::GameObject* d = GetDrawing()) {
        Engine::Destroy(d);
    }
    drawing = nullptr;
}

void Path::RefreshPreview() {
    Decorator* d = GetDecorator();
    if (!d) {
        return;
    }
    InitInternal();
    ResetTravel();
    drawing = d->StartDecoration(this, true);
    d->MakePreview();
}

void Path::FallBack(Obstacle* obstacle) {
    // Shut until EndFallBack, so further contacts during the half second of pulling back do not
    // count as hits. After the third hit nothing here opens it again.
    if (!Input().ready) {
        return;
    }
    Input().ready = false;
    if (Decorator* d = GetDecorator()) {
        d->Release();
    }
    if (obstacle) {
        obstacle->Hit();
    }
    LevelHost* gameplay = LevelHost::Current();
    const int fails = gameplay ? gameplay->FailCount() + 1 : 1;
    if (gameplay) {
        gameplay->SetFailCount(fails);
    }
    Analytics::Instance()->LogEvent(
        fmt::format("level_{0}_collide_{1}", Profile::Instance()->Level(), fails));
    if (fails >= 3) {
        Input().touched = false;
        if (gameplay) {
            gameplay->Lose();
        }
    } else {
        // Fixed before the tween starts, because each step overwrites traveledDistance. When less
        // than FALLBACK_DISTANCE was travelled `to` is negative, and SetTraveledDistance clamps it
        // to 0.
        const float from = traveledDistance;
        const float to = traveledDistance - Config::FALLBACK_DISTANCE;
        Engine::Ref<Path> self(this);
        Engine::Tweens::Value(0, 1, 0.5f,
                              [self, from, to](float t) {
                                  if (Path* p = self.Get()) {
                                      p->SetTraveledDistance(from + (to - from) * t);
                                  }
                              })
            .SetEase(Engine::Ease::OutQuint)
            .SetTarget(this)
            .OnComplete([self] {
                if (Path* p = self.Get()) {
                    p->EndFallBack();
                }
            });
    }
    if (gameplay && gameplay->GetCameraController()) {
        gameplay->GetCameraController()->Shake();
    }
    Utils::Instance()->Vibrate(20, 40);
}

// FallBack released the decorator, so if `touched` is still set it is pressed again here and
// drawing can go on without a new touch.
void Path::EndFallBack() {
    Input().ready = true;
    if (Input().touched) {
        if (Decorator* d = GetDecorator()) {
            d->Press();
        }
    }
}

void Path::SetGuidelineColor(const Engine::Color& color) {
    if (Guideline* g = GetGuideline()) {
        g->SetColor(color);
    }
}

void Path::PlaceDrawing(Engine::Transform* t) const {
    const glm::vec3 position = GetTransform()->localPosition;
    const float radius = GetSurfaceRadius();
    if (!(radius > 0)) {
        t->localPosition = position;
        t->localRotation = glm::quat(1, 0, 0, 0);
        return;
    }
    // Puts the object on a circle whose centre is at z = radius. With radius 2 and x = 2, phi is
    // 0.5: x becomes 2 * sin(0.5) = 0.96, z becomes 2 - 2 * cos(0.5) = 0.24 and the turn is -28.6
    // degrees.
    const float phi = CylinderBend::Angle(position.x, radius);
    t->localPosition = {radius * std::sin(phi), position.y, radius - radius * std::cos(phi)};
    t->SetLocalEulerAngles({0, -phi * RADIANS_TO_DEGREES, 0});
}

void Path::BeginDraw() {
    currentPosition = points.empty() ? glm::vec2(0.0f) : points[0];
    GetGameObject()->SetActive(true);
    if (Guideline* g = GetGuideline()) {
        g->GetGameObject()->SetActive(true);
    }
    if (Decorator* d = GetDecorator()) {
        d->InitDraw(this);
    }
}

void Path::EndDraw() {
    if (Guideline* g = GetGuideline()) {
        g->GetGameObject()->SetActive(false);
    }
    if (Decorator* d = GetDecorator()) {
        d->FinishDraw();
    }
}

Engine::GameObject* Path::GetDrawing() const {
    return drawing.Get();
}

CakeSurface* Path::GetSurface() const {
    return surface.Get();
}

void Path::SetSurface(CakeSurface* value) {
    surface = value;
}

float Path::GetSurfaceRadius() const {
    const CakeSurface* s = surface.Get();
    return s ? s->Radius() : 0.0f;
}

Decorator* Path::GetDecorator() const {
    return decorator.Get();
}

void Path::SetDecorator(Decorator* value) {
    decorator = value;
}

Guideline* Path::GetGuideline() const {
    return guideline.Get();
}

// Measures the line: (0, 0), (3, 4), (3, 6) gives 5 + 2 = 7, and fewer than two points give 0. The
// travel state is not touched; Init and RefreshPreview reset it after InitInternal.
void Path::SetPoints(std::vector<glm::vec2> value) {
    points = std::move(value);
    length = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        length += glm::distance(points[i - 1], points[i]);
    }
}

// The current segment runs from points[iPoint - 1] to points[iPoint], so iPoint starts at 1.
void Path::ResetTravel() {
    segTraveledDistance = 0;
    traveledDistance = 0;
    iPoint = 1;
}

// For points (0, 0), (3, 0), (3, 4) and d = 5 the first segment takes 3 and leaves 2 on the
// second: position (3, 2), iPoint 2, segTraveledDistance 2. A distance that ends exactly on an
// inner point counts as the start of the next segment.
void Path::SetTraveledDistance(float d) {
    const float c = std::clamp(d, 0.0f, length);
    traveledDistance = c;
    float left = c;
    size_t i = 1;
    // Ends at the last segment at the latest, so with two or more points iPoint stays a valid
    // index however the sums round.
    for (; i + 1 < points.size(); ++i) {
        const float m = glm::distance(points[i - 1], points[i]);
        if (m > left) {
            break;
        }
        left -= m;
    }
    if (i < points.size()) {
        currentPosition = points[i - 1] + MathUtils::Normalized(points[i] - points[i - 1]) * left;
    }
    segTraveledDistance = left;
    iPoint = static_cast<int>(i);
    if (Decorator* dec = GetDecorator()) {
        dec->UpdateDecoration();
    }
}

void Path::BuildGuideline() {
    if (points.size() < 2) {
        Engine::Log::Error("PATH: {}: {} point(s), no guideline", GetGameObject()->GetName(),
                           points.size());
        return;
    }
    guidelineWidth = GUIDELINE_WIDTH;
    const auto mesh = MakeGuidelineMesh();
    // Made with the path's parent, so that PlaceDrawing can give it the path's own local position.
    Guideline* g = AssetManager::Instance()->NewGuideline(GetGameObject()->GetParent());
    guideline = g;
    if (!g) {
        return;
    }
    PlaceDrawing(g->GetTransform());
    g->GetGameObject()->SetActive(false);
    g->Length = length * 0.5f + 1;
    g->SetMesh(mesh);
}

std::shared_ptr<Engine::Mesh> Path::MakeGuidelineMesh() const {
    auto mesh = std::make_shared<Engine::Mesh>("Guideline");
    if (points.size() < 2) {
        return mesh;
    }
    const float w = GUIDELINE_WIDTH;
    const GuidelineStrip strip{length, w};
    const std::vector<glm::vec2>& p = points;

    const auto section = [&strip](float width, glm::vec2 position, glm::vec2 direction,
                                  float distance) {
        strip.Section(position, direction, distance, width);
    };
    glm::vec2 dir = MathUtils::Normalized(p[1] - p[0]);
    // The first pair has nothing before it to join, so it is laid with Vertex; what follows goes
    // through Section.
    strip.Vertex(p[0], dir, -w / 2, -w / 2);
    strip.Vertex(p[0], dir, w / 2, -w / 2);
    StrokeShape::StartCap(section, p[0], dir, w);
    float remaining = length;
    float dist = 0;
    glm::vec2 pos = p[0];
    for (size_t i = 1; remaining > 0 && i < p.size(); ++i) {
        const glm::vec2 seg = p[i] - p[i - 1];
        const float m = glm::length(seg);
        const glm::vec2 sdir = seg / m;
        // dir still holds the previous segment's direction, so the corner turns from dir to sdir;
        // on the first segment the two are equal.
        StrokeShape::Corner(section, p[i - 1], dir, sdir, w, dist,
                            StrokeShape::CornerRings(dir, sdir));
        const float step = remaining >= m ? m : remaining;
        pos = remaining >= m ? p[i] : p[i - 1] + sdir * remaining;
        dist += step;
        strip.Section(pos, sdir, dist, w);
        dir = sdir;
        remaining -= m;
    }
    StrokeShape::EndCap(section, pos, dir, w, dist);
    const float radius = GetSurfaceRadius();
    BuildLists& lists = Lists();
    if (radius > 0) {
        // Bent last, because widths and corners are worked out on the flat plane; each vertex
        // turns by its own x.
        for (glm::vec3& v : lists.vertices) {
            v = CylinderBend::Point(v, radius);
        }
    }

    mesh->SetVertices(lists.vertices);
    mesh->SetNormals(lists.normals);
    mesh->SetTriangles(std::span<const int>(lists.indices));
    mesh->SetUVs(lists.uvs);
    // The lists must be empty for the next build, as Section takes its indices from their size;
    // clear keeps the reserved memory.
    lists.vertices.clear();
    lists.normals.clear();
    lists.uvs.clear();
    lists.indices.clear();

    return mesh;
}

}  // namespace Orvo
