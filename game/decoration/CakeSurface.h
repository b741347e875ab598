#pragma once

#include <glm/vec3.hpp>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Orvo {

class Obstacle;
class Path;
class PastryBag;
class ProgressListener;

/// One decoratable face of a cake: its paths in play order, its obstacles and keys, the
/// camera place and light angles while it is played, and the cylinder radius of a round face.
class CakeSurface final : public Engine::Component {
public:
    enum class Type { Flat = 0, Round = 1 };

    Type type = Type::Flat;
    /// World position: the camera place; local Euler angles: the light angles.
    Engine::Ref<Engine::Transform> setting;

    CakeSurface() = default;

    void VisitFields(Engine::FieldVisitor& v) override;

    /// Sets the paths up, and places or removes the key for the profile's level.
    void Init(bool preview, bool addKey);
    /// Makes this surface the one being decorated.
    void Begin(Engine::Ref<PastryBag> pastryBag, ProgressListener* listener);
    /// Makes this surface the one being drawn freely (the academy): the tools find `bag`
    /// through it and send it away under `owner`, the controller's object.
    void BeginDraw(Engine::Ref<PastryBag> bag, Engine::Transform* owner);
    /// One frame of decoration of the current path.
    void DoFrame();
    /// Resets every path to its start.
    void StartOver();
    /// Grows the obstacles that are switched off into view.
    void ShowObstacles();
    /// Shrinks the obstacles that are switched on out of view.
    void HideObstacles();
    /// Makes the obstacles solid so that a falling bag lands on them.
    void DisableObstacleTriggers();

    /// True when level `level` puts a key on its surfaces.
    static bool LevelHasKey(int level);

    Type GetType() const { return type; }
    glm::vec3 CameraPosition() const;
    glm::vec3 LightRotation() const;
    float Radius() const { return radius; }
    float TotalLength() const { return totalLength; }
    const std::vector<Engine::Ref<Path>>& Paths() const { return paths; }
    int PathIndex() const { return iPath; }
    /// The path being decorated, nullptr once finished.
    Path* CurrentPath() const;
    bool Finished() const { return iPath >= static_cast<int>(paths.size()); }
    const Engine::Ref<PastryBag>& GetPastryBag() const { return pastryBag; }
    /// Where a tool sends the bag when it leaves: the object of the controller playing the
    /// surface (null before Begin or BeginDraw).
    Engine::Transform* BagOwner() const;
    ProgressListener* GetProgressListener() const;
    const std::vector<Engine::Ref<Obstacle>>& Obstacles() const { return obstacles; }

private:
    void PlaceKey();
    void RemoveKeys();
    Engine::Routine RefreshPreview();

    std::vector<Engine::Ref<Obstacle>> obstacles;
    Engine::Ref<PastryBag> pastryBag;
    Engine::Ref<Engine::Transform> bagOwner;
    std::vector<Engine::Ref<Path>> paths;
    std::vector<Engine::Ref<Path>> keyCandidates;
    int iPath = 0;
    Engine::Ref<ProgressListener> progressListener;
    float radius = 0;
    float totalLength = 0;
};

}  // namespace Orvo
