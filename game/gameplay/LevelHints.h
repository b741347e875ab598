#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Orvo {

class Gameplay;
class Level;
class Path;

/// The first levels' hints over the play: "hold to decorate" by the bag while the level waits
/// for the finger, and "avoid obstacles" while the bag gets past the first obstacles the
/// player meets. Each leaves once the player has done what it says.
class LevelHints final : public Engine::Component {
public:
    /// Interface units from the bag's point down to the hold hint's centre: the bag rises
    /// above its point, so below it the hint covers only cake.
    static constexpr float BELOW_BAG = 170;
    static constexpr glm::vec2 HINT_SIZE{960, 130};
    /// Lowest and highest centre of the hold hint from the bottom and the top of the screen:
    /// clear of the box-progress pill and the home buttons below, the level ribbon, progress
    /// bar and key counter above.
    static constexpr float LOWEST = 560;
    static constexpr float HIGHEST = 560;
    /// The obstacle hint's centre above the bottom, where nothing else shows during play.
    static constexpr float OBSTACLE_HINT_Y = 420;

    Engine::Ref<Gameplay> gameplay;
    Engine::Ref<Engine::RectTransform> holdHint;
    Engine::Ref<Engine::RectTransform> obstacleHint;

    /// Builds both hints, hidden, on `hud` for `controller`.
    static LevelHints* Create(Engine::GameObject* hud, Gameplay* controller);

    void VisitFields(Engine::FieldVisitor& v) override;
    /// Sets the hints up for `level`, just loaded as level number `number`.
    void Begin(int number, const Level* level);
    /// The level ended: the hints leave, and a won level with obstacles retires them for good.
    void End(bool won);
    /// After the level's frame, so that the hint follows where the bag went.
    void LateUpdate() override;

    bool HoldHintShown() const;
    bool ObstacleHintShown() const;

private:
    /// Shows the hold hint by the bag until the finger first goes down.
    void WatchFinger();
    void FollowBag();
    void WatchObstacles();

    bool holdHintDue = false;
    bool levelHasObstacles = false;
    /// The obstacle hint is still to come in this play of the level.
    bool obstacleHintDue = false;
    /// The path the bag was on when the obstacle hint came up; leaving it passes the obstacles.
    Engine::Ref<Path> obstaclePath;
};

}  // namespace Orvo
