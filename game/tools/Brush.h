#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <span>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "game/decoration/Decorator.h"
#include "game/tools/BrushTube.h"

namespace Engine {
class GameObject;
class Mesh;
}  // namespace Engine

namespace Orvo {

class BrushMaterial;
class BrushTip;
class Drawing;
struct TipShapeSegment;

/// The decorator that pipes a tube of icing of its tip's cross-section along a path and
/// drives the piping bag.
///
/// Each update brings the drawing's mesh to the tube up to the travelled distance, emitting
/// only the rings that changed since the last update (BrushTube). RebuildMesh is the
/// reference: the whole tube from scratch, as a new mesh; both give the same arrays.
class Brush : public Decorator {
public:
    Brush();

    void VisitFields(Engine::FieldVisitor& v) override;

    BrushTip* GetTip() const;
    void SetTip(BrushTip* value);
    const Engine::Color& GetColor() const { return color; }
    void SetColor(const Engine::Color& value) { color = value; }
    /// The width along the path (its key-time range spans the path's length).
    const Engine::AnimationCurve& GetSizeCurve() const { return size; }
    void SetSizeCurve(Engine::AnimationCurve value);
    /// A constant width, a colour and a tip at once.
    void Set(float width, const Engine::Color& value, BrushTip* tipShape);
    /// Counts the tip's vertices per ring and measures its height.
    void CountTipVertices();
    /// Vertices in one ring.
    int GetTipVertexCount() const { return tipVertexCount; }
    /// Half of the tip's largest height.
    float GetTipSize() const { return tipSize; }
    /// The drawing of the current path or academy stroke.
    Drawing* GetDrawing() const;

    /// The brush material in force for every brush.
    static BrushMaterial* GetMaterial();
    /// Puts a brush material in force; its shaping brush, if any, counts its tip at once.
    static void SetMaterial(BrushMaterial* value);
    /// The shared build lists (owned by Path).
    static std::vector<glm::vec3>& Vertices();
    static std::vector<glm::vec3>& Normals();
    static std::vector<glm::vec2>& Uvs();
    static std::vector<int>& Indices();
    /// Width of the current brush at distance `d` along its path; 0.1 when it cannot tell.
    static float GetSize(float d);
    /// The brush whose build is in progress.
    static Brush* CurrentBrush();

    /// The reference build: the whole tube up to `length` on a surface of `radius`, made
    /// from scratch as a new mesh.
    std::shared_ptr<Engine::Mesh> RebuildMesh(float length, float radius);
    /// The shipped update: brings `mesh` (the one this brush updated last, or a new one) to
    /// the tube up to `length` on a surface of `radius`, rebuilding only what changed.
    void UpdateMesh(Engine::Mesh& mesh, float length, float radius);
    /// Brings the drawing's mesh to the tube up to `length` on the path's surface.
    void Refresh(float length);
    /// The reference build of an academy stroke: a tube through every point of `stroke` on a
    /// surface of `radius`, made from scratch as a new mesh.
    std::shared_ptr<Engine::Mesh> RebuildStrokeMesh(std::span<const glm::vec2> stroke,
                                                    float radius);
    /// The shipped build of a growing stroke: brings `mesh` to the tube through every point of
    /// `stroke`, emitting only the rings after the points it had already reached. `room`: the
    /// points the stroke may grow to.
    void UpdateStrokeMesh(Engine::Mesh& mesh, std::span<const glm::vec2> stroke, float radius,
                          size_t room);

    void Init() override;
    /// The finished tube drops the rings that add no shape (TubeSimplifier).
    void EndDecoration() override;
    void MakePreview() override;
    void UpdateDecoration() override;
    void Press() override;
    void Release() override;
    using Decorator::InitDraw;
    void BeginDraw(glm::vec2 point) override;
    void EndDraw() override;
    void MoveCharacter(glm::vec2 point) override;
    void Draw(const std::vector<glm::vec2>& strokePoints) override;

protected:
    Engine::GameObject* Begin(bool preview) override;
    void InitDraw() override;

    /// Emits one ring of the tip at `position` facing `direction` and stitches it to the
    /// ring before it.
    virtual void Append(float width, glm::vec2 position, glm::vec2 direction, float length);
    /// Emits the vertices of one tip segment (no triangles).
    void AppendSegment(const TipShapeSegment& segment, float width, glm::vec2 position,
                       glm::vec2 direction, float length);
    /// Emits the start apex: every tip segment at width 0 (no triangles).
    void AppendApex(glm::vec2 position, glm::vec2 direction, float length);
    /// Adds the triangles joining the last `pointCount` vertices to the ring before.
    void Stitch(size_t pointCount);

private:
    friend class BrushTube;

    /// The brush whose tip and rings shape the mesh: the material's brush, else this one.
    Brush* Shaper();
    /// Makes this the current brush when its path and shaping tip can be built.
    bool CanBuild();
    std::shared_ptr<Engine::Mesh> MakeMesh(float length, float radius);
    std::shared_ptr<Engine::Mesh> MakeMesh(std::span<const glm::vec2> strokePoints, float radius);
    /// The drawing's mesh, made when it has none; null without a drawing.
    Engine::Mesh* DrawingMesh();
    /// Stitches the drawing's finished tube with fewer rings.
    void SimplifyDrawing();
    /// Hands the path's travelled distance to the drawing's render material.
    void SetDrawingTravel();
    void CreateDrawing();

    Engine::Ref<BrushTip> tip;
    Engine::AnimationCurve size;
    Engine::Color color;
    int tipVertexCount = 0;
    float tipSize = 0;
    Engine::Ref<Drawing> drawing;
    float lastTraveledDistance = 0;
    Engine::Ref<Engine::GameObject> drawObject;
    BrushTube tube;

    // Program-wide like the build lists.
    struct BuildState {
        // The worn skin chooses one material for every brush of the level (Gameplay::Init).
        Engine::Ref<BrushMaterial> material;
        // The brush of the build in progress: GetSize and the materials' ring steps are reached
        // from shared build code without a brush at hand. A handle, so that a destroyed brush
        // reads as none.
        Engine::Ref<Brush> currentBrush;
        // Index of the first vertex in the build lists within the mesh being extended.
        int vertexBase = 0;
    };
    static BuildState& Shared();
};

}  // namespace Orvo
