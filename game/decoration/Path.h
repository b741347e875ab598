#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
class Mesh;
class Transform;
}  // namespace Engine

namespace Orvo {

class CakeSurface;
class Decorator;
class Guideline;
class Obstacle;

/// One stroke of decoration on a cake surface: a polyline the piping bag travels along while
/// the finger is held, and the decorator that builds the decoration up to that distance.
///
/// Lifetime: the path owns its guideline and the drawing its decorator made; both are
/// destroyed with the path's scene, and the drawing also by StartOver.
class Path : public Engine::Component {
public:
    static constexpr float GUIDELINE_WIDTH = 0.1f;

    /// Program-wide: one level plays at a time with one finger, and the controller, its
    /// states, the bag, the tools and the bot set and read it for whichever path is current.
    /// Gameplay::Awake clears `touched` for each level.
    struct InputState {
        /// A finger is held on the play area.
        bool touched = false;
        /// The decorator and the piping bag are in place, so drawing may proceed.
        bool ready = false;
        /// Paths advance without a finger (the shop's demonstration).
        bool automatic = false;
    };
    static InputState& Input();

    /// Mesh build lists shared by the guideline and every brush; empty between builds. One
    /// set for the program so that, reserved once, a brush's rebuild every frame allocates
    /// nothing, whichever brush or path builds.
    struct BuildLists {
        BuildLists();
        std::vector<glm::vec3> vertices;
        std::vector<glm::vec3> normals;
        std::vector<glm::vec2> uvs;
        std::vector<int> indices;
    };
    static BuildLists& Lists();

    void VisitFields(Engine::FieldVisitor& v) override;

    /// Builds the points; unless `preview`, builds the guideline and prepares the decorator.
    void Init(bool preview);
    /// Shows the path and its guideline and starts the decorator on it.
    void BeginDecoration();
    /// Hides the guideline and ends the decorator.
    void EndDecoration();
    /// One frame of movement (the path kind decides what that is).
    void DoFrame();
    /// Resets the travel and destroys the drawing.
    void StartOver();
    /// Draws the whole decoration at once.
    void RefreshPreview();
    /// Pulls the bag back after it touched `obstacle`; the third counted hit loses the level.
    void FallBack(Obstacle* obstacle);
    /// Colours the guideline.
    void SetGuidelineColor(const Engine::Color& color);
    /// Places `t` (a sibling of the path) where the path lies on its surface.
    void PlaceDrawing(Engine::Transform* t) const;
    /// Moves the bag to distance `d` (clamped to the path) and lets the decorator follow, as
    /// each step of a fall-back does (tools and tests use it too).
    void TravelTo(float d) { SetTraveledDistance(d); }
    /// Academy counterpart of BeginDecoration: shows the path and its guideline and readies
    /// the decorator for strokes.
    void BeginDraw();
    /// Academy counterpart of EndDecoration.
    void EndDraw();

    /// The polyline, relative to the path's own position.
    const std::vector<glm::vec2>& GetPoints() const { return points; }
    /// Sum of the segment lengths.
    float GetLength() const { return length; }
    /// How far along the path the bag is, in [0, Length].
    float GetTraveledDistance() const { return traveledDistance; }
    /// The bag's point on the polyline.
    glm::vec2 GetCurrentPosition() const { return currentPosition; }
    /// The bag has reached the end.
    bool IsFinished() const { return length <= traveledDistance; }
    /// The object holding this path's decoration (may be null).
    Engine::GameObject* GetDrawing() const;
    /// The surface that owns the path.
    CakeSurface* GetSurface() const;
    /// Sets the surface that owns the path (the surface does this when it takes the path).
    void SetSurface(CakeSurface* surface);
    /// The cylinder radius of the surface, 0 for a flat one or without a surface.
    float GetSurfaceRadius() const;
    /// The tool that decorates this path.
    Decorator* GetDecorator() const;
    void SetDecorator(Decorator* value);
    /// The guideline strip along the points: caps, corner fans, bent on a round surface.
    std::shared_ptr<Engine::Mesh> MakeGuidelineMesh() const;
    /// The path's guideline, once built.
    Guideline* GetGuideline() const;

protected:
    /// Builds Points and Length; nothing in the base.
    virtual void InitInternal() {}
    /// One frame of movement; nothing in the base.
    virtual void DoFrameInternal() {}

    void SetPoints(std::vector<glm::vec2> value);
    void SetTraveledDistanceValue(float value) { traveledDistance = value; }
    void SetCurrentPosition(glm::vec2 value) { currentPosition = value; }

    /// Index of the end point of the segment the bag is on; 1 at the start.
    int iPoint = 1;
    /// Distance already covered on that segment.
    float segTraveledDistance = 0;

private:
    void SetTraveledDistance(float d);
    void ResetTravel();
    void BuildGuideline();
    void EndFallBack();

    Engine::Ref<Decorator> decorator;
    float guidelineWidth = GUIDELINE_WIDTH;
    Engine::Ref<Guideline> guideline;
    std::vector<glm::vec2> points;
    float length = 0;
    float traveledDistance = 0;
    glm::vec2 currentPosition{0.0f};
    Engine::Ref<Engine::GameObject> drawing;
    Engine::Ref<CakeSurface> surface;
};

}  // namespace Orvo
