/*
 * Turns a path or a hand-drawn stroke into a tube mesh by sweeping the tip's cross-section along
 * its points, and moves the piping bag with it. Begin or BeginDraw makes the drawing,
 * UpdateDecoration or Draw extends its mesh, and EndDecoration or MakePreview thins the finished
 * tube. Two brushes can take part in one build: the current one supplies path, width curve and
 * colour, while the shaper, taken from the material in force, supplies tip and rings. CanBuild
 * records the current brush in shared state, so it must succeed before rings are emitted.
 */
#include "game/tools/Brush.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/decoration/AssetManager.h"
#include "game/decoration/CakeSurface.h"
#include "game/decoration/Drawing.h"
#include "game/decoration/Path.h"
#include "game/tools/BrushMaterial.h"
#include "game/tools/BrushTip.h"
#include "game/tools/PastryBag.h"
#include "game/tools/TubeSimplifier.h"

namespace Orvo {
namespace {

// The plain material of builds that run before any skin put one in force. Never destroyed:
// builds may run until the very end of the program.
BrushMaterial& FallbackMaterial() {
    static BrushMaterial* const fallback = new BrushMaterial();
    return *fallback;
}

PastryBag* SurfaceBag(const Path* path) {
    const CakeSurface* surface = path ? path->GetSurface() : nullptr;
    return surface ? surface->GetPastryBag().Get() : nullptr;
}

}  // namespace

Brush::Brush() : size(Engine::AnimationCurve::Constant(0, 1, 0.1f)) {}

void Brush::VisitFields(Engine::FieldVisitor& v) {
    v.Field("tip", tip);
    v.Field("size", size);
    v.Field("color", color);
    // The visitor may have replaced the tip or the size, so rings built from the old values cannot
    // be extended.
    tube.Reset();
}

BrushTip* Brush::GetTip() const {
    return tip.Get();
}

void Brush::SetTip(BrushTip* value) {
    tip = value;
    tube.Reset();
}

void Brush::SetSizeCurve(Engine::AnimationCurve value) {
    size = std::move(value);
    tube.Reset();
}

// SetSizeCurve already resets the tube, and nothing is built before the tip is assigned, so one
// reset covers both.
void Brush::Set(float width, const Engine::Color& value, BrushTip* tipShape) {
    SetSizeCurve(Engine::AnimationCurve::Constant(0, 1, width));
    tip = tipShape;
    color = value;
}

// The count is the vertex stride between rings that Stitch relies on. If the heights peak at 0.4,
// the size becomes 0.2; without a tip the count is 0, which makes CanBuild refuse.
void Brush::CountTipVertices() {
    tipVertexCount = 0;
    tipSize = -100;
    if (BrushTip* t = GetTip()) {
        for (const TipShapeSegment& segment : t->segments) {
            tipVertexCount += static_cast<int>(segment.points.size());
            for (const glm::vec2& p : segment.points) {
                tipSize = std::max(tipSize, p.y);
            }
        }
    }
    tipSize *= 0.5f;
}

Drawing* Brush::GetDrawing() const {
    return drawing.Get();
}

Brush::BuildState& Brush::Shared() {
    static Engine::Global<BuildState> state;
    return *state;
}

BrushMaterial* Brush::GetMaterial() {
    BrushMaterial* m = Shared().material.Get();
    return m ? m : &FallbackMaterial();
}

void Brush::SetMaterial(BrushMaterial* value) {
    Shared().material = value;
    if (value && value->GetBrush()) {
        value->GetBrush()->CountTipVertices();
    }
}

std::vector<glm::vec3>& Brush::Vertices() {
    return Path::Lists().vertices;
}

std::vector<glm::vec3>& Brush::Normals() {
    return Path::Lists().normals;
}

std::vector<glm::vec2>& Brush::Uvs() {
    return Path::Lists().uvs;
}

std::vector<int>& Brush::Indices() {
    return Path::Lists().indices;
}

// Scales the distance to the curve's key times, so one curve fits paths of different lengths: with
// keys from 0 to 1 and a path of length 2, distance 0.5 reads the curve at 0.25. The length test
// also prevents a division by zero.
float Brush::GetSize(float d) {
    const Brush* brush = Shared().currentBrush.Get();
    const Path* path = brush ? brush->GetPath() : nullptr;
    const Engine::AnimationCurve* curve = brush ? &brush->size : nullptr;
    if (!path || curve->length() == 0 || !(path->GetLength() > 0)) {
        return 0.1f;
    }
    const float t0 = (*curve)[0].time;
    const float t1 = (*curve)[curve->length() - 1].time;
    return curve->Evaluate(d / path->GetLength() * (t1 - t0) + t0);
}

Brush* Brush::CurrentBrush() {
    return Shared().currentBrush.Get();
}

Brush* Brush::Shaper() {
    BrushMaterial* m = Shared().material.Get();
    Brush* shaping = m ? m->GetBrush() : nullptr;
    return shaping ? shaping : this;
}

// Besides testing, this makes the brush current, which GetSize, MakeMesh and AppendSegment read
// afterwards. A failed test leaves the earlier current brush in place.
bool Brush::CanBuild() {
    const Path* path = GetPath();
    if (!path || path->GetPoints().size() < 2 || !Shaper()->GetTip() ||
        Shaper()->GetTipVertexCount() <= 0) {
        return false;
    }
    Shared().currentBrush = this;
    return true;
}

std::shared_ptr<Engine::Mesh> Brush::RebuildMesh(float length, float radius) {
    if (!CanBuild()) {
        return std::make_shared<Engine::Mesh>("Brush");
    }
    return Shaper()->MakeMesh(length, radius);
}

void Brush::UpdateMesh(Engine::Mesh& mesh, float length, float radius) {
    if (CanBuild()) {
        tube.Update(*Shaper(), GetPath()->GetPoints(), length, radius, mesh);
    }
}

Engine::Mesh* Brush::DrawingMesh() {
    Engine::MeshFilter* filter = drawing ? drawing->GetMeshFilter() : nullptr;
    if (!filter) {
        return nullptr;
    }
    if (!filter->mesh) {
        filter->mesh = std::make_shared<Engine::Mesh>("Brush");
    }
    return filter->mesh.get();
}

void Brush::Refresh(float length) {
    if (Engine::Mesh* mesh = DrawingMesh()) {
        UpdateMesh(*mesh, length, GetPath() ? GetPath()->GetSurfaceRadius() : 0.0f);
        SetDrawingTravel();
    }
}

// Where CreateDrawing gave the renderer its own copy of the material, the travel set here stays
// with this drawing and does not reach the shared source.
void Brush::SetDrawingTravel() {
    Engine::MeshRenderer* renderer = drawing ? drawing->GetMeshRenderer() : nullptr;
    Engine::Material* own = renderer ? renderer->GetMaterial().get() : nullptr;
    if (own) {
        GetMaterial()->SetTravel(*own, GetPath() ? GetPath()->GetTraveledDistance() : 0.0f);
    }
}

std::shared_ptr<Engine::Mesh> Brush::RebuildStrokeMesh(std::span<const glm::vec2> stroke,
                                                       float radius) {
    if (stroke.size() < 2 || !CanBuild()) {
        return std::make_shared<Engine::Mesh>("Brush");
    }
    return Shaper()->MakeMesh(stroke, radius);
}

void Brush::UpdateStrokeMesh(Engine::Mesh& mesh, std::span<const glm::vec2> stroke, float radius,
                             size_t room) {
    if (stroke.size() >= 2 && CanBuild()) {
        // An endless length takes every point, as the reference build does.
        tube.Update(*Shaper(), stroke, std::numeric_limits<float>::infinity(), radius, mesh, room);
    }
}

// Runs on the shaper, which may have no path of its own, so the points come from the current
// brush. Call it only after CanBuild, since neither that brush nor its path is checked here.
std::shared_ptr<Engine::Mesh> Brush::MakeMesh(float length, float radius) {
    BrushTube::Build(*this, Shared().currentBrush->GetPath()->GetPoints(), length, true, radius);
    return GetMaterial()->MakeMesh();
}

std::shared_ptr<Engine::Mesh> Brush::MakeMesh(std::span<const glm::vec2> strokePoints,
                                              float radius) {
    BrushTube::Build(*this, strokePoints, 0, false, radius);
    return GetMaterial()->MakeMesh();
}

// Width 0 collapses the points onto the position but keeps the tip's vertex count, so the first
// real ring can be stitched to it by the same stride.
void Brush::AppendApex(glm::vec2 position, glm::vec2 direction, float length) {
    for (const TipShapeSegment& segment : GetTip()->segments) {
        AppendSegment(segment, 0, position, direction, length);
    }
}

void Brush::Append(float width, glm::vec2 position, glm::vec2 direction, float length) {
    for (const TipShapeSegment& segment : GetTip()->segments) {
        AppendSegment(segment, width, position, direction, length);
        // Must follow its own segment at once, because Stitch finds the segment's vertices by
        // counting back from the end of the lists.
        Stitch(segment.points.size());
    }
}

// Stands the flat tip across the direction of travel: tip x runs along the direction turned a
// quarter counter-clockwise, tip y towards negative z. With position (5, 5), direction (1, 0),
// width 0.1 and tip point (2, 3), the vertex is (5, 5.2, -0.3). A missing normal counts as (0, 1)
// and ends up as (0, 0, -1).
void Brush::AppendSegment(const TipShapeSegment& segment, float width, glm::vec2 position,
                          glm::vec2 direction, float length) {
    BrushMaterial* m = GetMaterial();
    Brush* current = CurrentBrush();
    for (size_t i = 0; i < segment.points.size(); ++i) {
        const glm::vec2 p = segment.points[i];
        const glm::vec2 n = i < segment.normals.size() ? segment.normals[i] : glm::vec2(0, 1);
        const float uv = i < segment.uvs.size() ? segment.uvs[i] : 0.0f;
        const float qx = p.x * width, qy = p.y * width;
        m->AddVertex(position.x - direction.y * qx, position.y + direction.x * qx, -qy,
                     -direction.y * n.x, direction.x * n.x, -n.y, length, uv, current);
    }
}

// Joins each pair of neighbouring points to the same pair one whole ring earlier. With a
// three-point tip, two rings and base 0, c is 6 and t is 3: j = 1 gives (5, 4, 2) and (4, 1, 2), j
// = 2 gives (4, 3, 1) and (3, 0, 1). The last point is not joined to the first, so a closed
// outline has to repeat its first point.
void Brush::Stitch(size_t pointCount) {
    const int c = Shared().vertexBase + static_cast<int>(Path::Lists().vertices.size());
    const int t = tipVertexCount;
    for (int j = 1; j < static_cast<int>(pointCount); ++j) {
        const int b = c - j;
        Path::Lists().indices.insert(Path::Lists().indices.end(),
                                     {b, b - 1, b - t, b - 1, b - t - 1, b - t});
    }
}

void Brush::CreateDrawing() {
    Path* path = GetPath();
    drawing = AssetManager::Instance()->NewDrawing(GetGameObject()->GetParent());
    // The new drawing starts with its own mesh, so progress recorded for the previous one must not
    // carry over.
    tube.Reset();
    if (!drawing) {
        Engine::Log::Error("BRUSH: {}: no drawing template, nothing is drawn",
                           GetGameObject()->GetName());
        return;
    }
    Engine::GameObject* object = drawing->GetGameObject();
    object->SetLayer(path->GetGameObject()->GetLayer());
    path->PlaceDrawing(object->GetTransform());
    if (Engine::MeshFilter* filter = drawing->GetMeshFilter()) {
        // Every drawing grows its own mesh; the template's (if any) is shared by copies.
        filter->mesh = std::make_shared<Engine::Mesh>("Brush");
    }
    Engine::MeshRenderer* renderer = drawing->GetMeshRenderer();
    const auto& source = GetMaterial()->GetMaterial();
    if (renderer && source) {
        auto copy = std::make_shared<Engine::Material>(*source);
        copy->SetColor(color);
        renderer->SetMaterial(std::move(copy));
    }
}

// Strokes started with BeginDraw do not pass through Begin, so the count has to exist beforehand.
void Brush::Init() {
    CountTipVertices();
}

Engine::GameObject* Brush::Begin(bool preview) {
    Path* path = GetPath();
    if (CakeSurface* surface = path->GetSurface()) {
        surface->ShowObstacles();
    }
    CountTipVertices();
    lastTraveledDistance = 0;
    path->SetGuidelineColor(color);
    CreateDrawing();
    if (!drawing) {
        return nullptr;
    }
    if (!preview) {
        if (PastryBag* bag = SurfaceBag(path)) {
            bag->Begin(drawing->GetTransform(), path->GetCurrentPosition(), color,
                       path->GetSurfaceRadius());
        }
    }
    return drawing->GetGameObject();
}

void Brush::EndDecoration() {
    SimplifyDrawing();
}

void Brush::MakePreview() {
    if (const Path* path = GetPath()) {
        Refresh(path->GetLength());
        SimplifyDrawing();
    }
}

// Thinning changes the mesh without the tube's knowledge, so the tube is reset; a later update
// then starts over instead of appending to rings that may be gone.
void Brush::SimplifyDrawing() {
    Engine::MeshFilter* filter = drawing ? drawing->GetMeshFilter() : nullptr;
    if (filter && filter->mesh && CanBuild()) {
        TubeSimplifier::Simplify(*filter->mesh, Shaper()->GetTip()->segments);
        tube.Reset();
    }
}

void Brush::UpdateDecoration() {
    Path* path = GetPath();
    if (!path) {
        return;
    }
    Refresh(path->GetTraveledDistance());
    PastryBag* bag = SurfaceBag(path);
    if (bag) {
        // One unit of rate per 0.002 travelled since the last update, so 0.01 gives 5 and a
        // resting path gives 0. It has to be computed before lastTraveledDistance is overwritten
        // below.
        bag->SetEmissionRate(std::abs(lastTraveledDistance - path->GetTraveledDistance()) / 0.002f);
    }
    lastTraveledDistance = path->GetTraveledDistance();
    if (bag) {
        bag->Move(path->GetCurrentPosition(), path->GetSurfaceRadius());
    }
}

void Brush::Press() {
    if (PastryBag* bag = SurfaceBag(GetPath())) {
        bag->Press();
    }
}

void Brush::Release() {
    if (PastryBag* bag = SurfaceBag(GetPath())) {
        bag->Release(true);
    }
}

// Places the bag on a separate object laid out like the path's drawings; the drawing that receives
// the mesh comes later, with BeginDraw.
void Brush::InitDraw() {
    Path* path = GetPath();
    Engine::GameObject* draw = Engine::CreateGameObject("draw", GetGameObject()->GetParent());
    drawObject = draw;
    path->PlaceDrawing(draw->GetTransform());
    path->SetGuidelineColor(color);
    if (PastryBag* bag = SurfaceBag(path)) {
        bag->Begin(draw->GetTransform(), path->GetCurrentPosition(), color,
                   path->GetSurfaceRadius());
    }
}

// Each call makes a fresh drawing, so separate strokes grow separate meshes.
void Brush::BeginDraw(glm::vec2) {
    if (PastryBag* bag = SurfaceBag(GetPath())) {
        bag->Press();
    }
    CreateDrawing();
}

void Brush::Draw(const std::vector<glm::vec2>& strokePoints) {
    if (Engine::Mesh* mesh = DrawingMesh()) {
        // The stroke's list has room for every point its ink can still buy.
        UpdateStrokeMesh(*mesh, strokePoints, GetPath() ? GetPath()->GetSurfaceRadius() : 0.0f,
                         strokePoints.capacity());
        SetDrawingTravel();
    }
}

void Brush::MoveCharacter(glm::vec2 point) {
    if (PastryBag* bag = SurfaceBag(GetPath())) {
        bag->Move(point, GetPath()->GetSurfaceRadius());
    }
}

void Brush::EndDraw() {
    if (PastryBag* bag = SurfaceBag(GetPath())) {
        bag->Release(true);
    }
}

}  // namespace Orvo
