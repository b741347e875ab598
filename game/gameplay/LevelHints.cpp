/*
 * Drives two hint labels over a level. Begin works out once which of them are due, LateUpdate then
 * checks the finger and the obstacles each frame, and End hides both. Between two calls of Begin
 * the due flags can only go from true to false, so no hint falls due twice in one play.
 * TutorialHints is asked in Begin whether a hint is still wanted, and is told when obstacles are
 * passed or a level with obstacles is won.
 */
#include "game/gameplay/LevelHints.h"

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/data/TutorialHints.h"
#include "game/decoration/CakeSurface.h"
#include "game/decoration/Level.h"
#include "game/decoration/Obstacle.h"
#include "game/decoration/Path.h"
#include "game/gameplay/Gameplay.h"
#include "game/tools/PastryBag.h"
#include "game/widgets/ScreenWidgets.h"

namespace Orvo {

namespace {

using W = ScreenWidgets;

Engine::RectTransform* MakeHint(Engine::GameObject* hud, const char* name, const char* key,
                                glm::vec2 anchor, glm::vec2 position) {
    Engine::RectTransform* hint = W::Rect(hud, name, anchor, position, LevelHints::HINT_SIZE);
    W::Localize(W::OutlinedLabel(hint->GetGameObject(), "text", "", LevelHints::HINT_SIZE, 60),
                key);
    hint->GetGameObject()->SetActive(false);
    return hint;
}

bool Shown(const Engine::RectTransform* hint) {
    return hint && hint->GetGameObject()->activeSelf();
}

bool ObstaclesOut(const CakeSurface* surface) {
    if (!surface) {
        return false;
    }
    for (const Engine::Ref<Obstacle>& obstacle : surface->Obstacles()) {
        if (obstacle && obstacle->GetGameObject()->activeSelf()) {
            return true;
        }
    }
    return false;
}

// Asks whether a surface of the level holds an obstacle at all, while ObstaclesOut looks for one
// that is switched on right now.
bool HasObstacles(const Level* level) {
    if (!level) {
        return false;
    }
    for (const Engine::Ref<CakeSurface>& surface : level->Surfaces()) {
        if (surface && surface->GetGameObject()->GetComponentInChildren<Obstacle>(true)) {
            return true;
        }
    }
    return false;
}

}  // namespace

LevelHints* LevelHints::Create(Engine::GameObject* hud, Gameplay* controller) {
    auto* hints = hud->AddComponent<LevelHints>();
    hints->gameplay = controller;
    hints->holdHint = MakeHint(hud, "HoldHint", "hold_to_decorate", {0.5f, 0}, {0, LOWEST});
    hints->obstacleHint =
        MakeHint(hud, "ObstacleHint", "avoid_obstacles", {0.5f, 0}, {0, OBSTACLE_HINT_Y});
    return hints;
}

void LevelHints::VisitFields(Engine::FieldVisitor& v) {
    v.Field("gameplay", gameplay);
    v.Field("holdHint", holdHint);
    v.Field("obstacleHint", obstacleHint);
}

void LevelHints::Begin(int number, const Level* level) {
    levelHasObstacles = HasObstacles(level);
    // Decided once a level: the frames only look for the first obstacle out.
    obstacleHintDue = levelHasObstacles && TutorialHints::ObstacleHintDue();
    obstaclePath = nullptr;
    holdHintDue = TutorialHints::HoldHintDue(number);
    W::SetShown(obstacleHint.Get(), false);
    // Run here too, so that the hold hint is right before the next LateUpdate.
    WatchFinger();
}

void LevelHints::End(bool won) {
    if (won && levelHasObstacles) {
        TutorialHints::NoteObstacleLevelWon();
    }
    holdHintDue = false;
    W::SetShown(holdHint.Get(), false);
    W::SetShown(obstacleHint.Get(), false);
}

bool LevelHints::HoldHintShown() const {
    return Shown(holdHint.Get());
}

bool LevelHints::ObstacleHintShown() const {
    return Shown(obstacleHint.Get());
}

void LevelHints::LateUpdate() {
    WatchFinger();
    WatchObstacles();
}

void LevelHints::WatchFinger() {
    const Path::InputState& input = Path::Input();
    // One touch clears the flag until the next Begin; automatic play merely hides the hint, which
    // returns afterwards if no touch came.
    holdHintDue = holdHintDue && !input.touched;
    // The shop's sample decorates on its own: nothing for the finger to learn meanwhile.
    const bool shown = holdHintDue && !input.automatic;
    W::SetShown(holdHint.Get(), shown);
    if (shown) {
        FollowBag();
    }
}

void LevelHints::FollowBag() {
    const Gameplay* controller = gameplay.Get();
    const Engine::Camera* camera = controller ? controller->GetCamera() : nullptr;
    const PastryBag* bag = controller ? controller->GetPastryBag() : nullptr;
    const Engine::Transform* bagPart = bag ? bag->GetBagTransform() : nullptr;
    Engine::RectTransform* hint = holdHint.Get();
    const Engine::RectTransform* screen = hint ? hint->GetParentRect() : nullptr;
    // With a part missing, the hint stays where it last was.
    if (!camera || !bagPart || !screen) {
        return;
    }
    // Across the middle, where the text has the whole width; only the height follows the bag.
    const float height = screen->GetRect().height;
    // Viewport height times screen height gives units from the bottom edge, where the hint is
    // anchored: on a screen 1920 high, a bag at 0.5 gives 960 - 170 = 790, while one at 0.3 gives
    // 406, which is raised to 560.
    const float below = camera->WorldToViewportPoint(bagPart->GetPosition()).y * height - BELOW_BAG;
    // The inner max keeps the upper bound from dropping under the lower one on screens less than
    // 1120 high, as clamp needs.
    hint->anchoredPosition = {0, glm::clamp(below, LOWEST, glm::max(LOWEST, height - HIGHEST))};
}

void LevelHints::WatchObstacles() {
    const Gameplay* controller = gameplay.Get();
    if (!controller) {
        return;
    }
    const Level* level = controller->GetLevel();
    const CakeSurface* surface = level ? level->CurrentSurface() : nullptr;
    Path* path = surface ? surface->CurrentPath() : nullptr;
    if (ObstacleHintShown()) {
        // A change of path, even to none at all, counts as having passed the obstacles.
        if (path != obstaclePath.Get()) {
            TutorialHints::NoteObstaclePassed();
            W::SetShown(obstacleHint.Get(), false);
        }
        return;
    }
    if (!obstacleHintDue || !controller->Playing() || !ObstaclesOut(surface)) {
        return;
    }
    // Cleared on showing, so the hint comes up at most once per Begin.
    obstacleHintDue = false;
    obstaclePath = path;
    W::SetShown(obstacleHint.Get(), true);
}

}  // namespace Orvo
