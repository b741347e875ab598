#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Orvo {

class Gameplay;
class Path;

/// One finished level as the bot saw it.
struct AutoPlayResult {
    int level = 0;
    std::string name;
    bool won = false;
    int64_t frames = 0;
    int hits = 0;
};

/// The autoplay bot: starts each level, holds the finger, lets go while an obstacle lies on
/// the path just ahead of the bag and holds again once the way is clear. After each level it
/// reports the result and reloads the gameplay scene, until `levels` levels are done.
/// Lives in the persistent scene.
class AutoPlayer final : public Engine::Component {
public:
    /// How far ahead of the bag (path units) an obstacle makes the bot let go.
    static constexpr float LOOKAHEAD = 0.9f;
    /// How close (world units) to the path ahead an obstacle counts as lying on it.
    static constexpr float CLEARANCE = 0.45f;
    /// Seconds the bot waits on the result before it reloads the level.
    static constexpr float RESULT_PAUSE = 2.0f;

    /// Levels to play; 0 or less: keep playing.
    int levels = 0;
    /// Receives each finished level (the default prints one line).
    std::function<void(const AutoPlayResult&)> onLevel;

    void Update() override;

    int FinishedLevels() const { return finishedLevels; }
    /// True once `levels` levels are finished.
    bool Done() const { return levels > 0 && finishedLevels >= levels; }

    /// True when an obstacle of the current surface lies within LOOKAHEAD of the bag along
    /// `path`.
    static bool ObstacleAhead(const Path& path);
    /// The world point of plane point `point` of `path`, placed as the path's drawings are.
    static glm::vec3 PathPointToWorld(const Path& path, glm::vec2 point);

private:
    void Steer();
    void SetFinger(bool down);
    void FinishLevel(bool won);
    void ReloadGameplay();

    int finishedLevels = 0;
    int64_t levelStartFrame = 0;
    bool fingerDown = false;
    bool reported = false;
    float resultShownAt = 0;
    Engine::Ref<Gameplay> replaced;
};

}  // namespace Orvo
