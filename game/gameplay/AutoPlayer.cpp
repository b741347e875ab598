/*
 * Plays levels unattended by pressing and lifting a simulated finger. Update polls the gameplay
 * state each frame: it starts a waiting level, steers a running one, and on a win or loss reports
 * once, pauses and reloads the gameplay. Steering samples the path ahead in world space and lifts
 * the finger while an obstacle is close to it. The reported flag and the replaced reference carry
 * the bot from one level to the next without handling a result twice.
 */
#include "game/gameplay/AutoPlayer.h"

#include <glm/geometric.hpp>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/data/Profile.h"
#include "game/gameplay/CakeSurface.h"
#include "game/gameplay/Gameplay.h"
#include "game/gameplay/GameplaySceneBuilder.h"
#include "game/gameplay/Guideline.h"
#include "game/gameplay/Level.h"
#include "game/gameplay/Obstacle.h"
#include "game/gameplay/Path.h"
#include "game/screens/SceneManager.h"

namespace Orvo {

namespace {

constexpr int BOT_FINGER = 0;
/// Where the bot's finger rests: the middle of an ordinary phone screen, away from buttons.
constexpr glm::vec2 FINGER_POINT{540, 960};
/// Path units between the samples of the way ahead.
constexpr float SAMPLE_STEP = 0.1f;

/// Point at distance `d` along the polyline `points`.
glm::vec2 PointAt(const std::vector<glm::vec2>& points, float d) {
    // Walks the segments, taking each length off d until the rest fits. For (0,0), (3,0), (3,4)
    // and d = 5, the first segment leaves 2, half of the second, giving (3,2). Zero-length
    // segments are passed over to avoid dividing by zero, and a distance beyond the end gives the
    // last point, so the list must not be empty.
    for (size_t i = 1; i < points.size(); ++i) {
        const float m = glm::distance(points[i - 1], points[i]);
        if (d <= m && m > 0) {
            return points[i - 1] + (points[i] - points[i - 1]) * (d / m);
        }
        d -= m;
    }
    return points.back();
}

}  // namespace

glm::vec3 AutoPlayer::PathPointToWorld(const Path& path, glm::vec2 point) {
    const float r = path.GetSurfaceRadius();
    glm::vec3 bent{point, 0};
    if (r > 0) {
        // Bends the flat point round a surface of radius r, keeping its horizontal distance from
        // the origin at |x|. With r = 2 and x = 2, phi is 0.5 and x, z become about 1.755 and
        // 0.959.
        const float phi = point.x / r * 0.5f;
        bent = {point.x * std::cos(phi), point.y, point.x * std::sin(phi)};
    }
    // The guideline is placed on the cake exactly as the path's drawings are.
    if (const Guideline* guideline = path.GetGuideline()) {
        return guideline->GetTransform()->TransformPoint(bent);
    }
    // Without a guideline the flat point is used, not the bent one.
    return path.GetTransform()->TransformPoint(glm::vec3{point, 0});
}

bool AutoPlayer::ObstacleAhead(const Path& path) {
    const CakeSurface* surface = path.GetSurface();
    const std::vector<glm::vec2>& points = path.GetPoints();
    if (!surface || points.size() < 2) {
        return false;
    }
    const float from = path.GetTraveledDistance();
    // The window stops at the end of the path, where PointAt would only repeat the last point.
    const float to = std::min(path.GetLength(), from + LOOKAHEAD);
    for (const Engine::Ref<Obstacle>& obstacle : surface->Obstacles()) {
        if (!obstacle || !obstacle->GetGameObject()->activeInHierarchy()) {
            continue;
        }
        const glm::vec3 at = obstacle->GetTransform()->GetPosition();
        // Repeated float additions drift, so the small tolerance keeps a sample due exactly at the
        // window's end. A window of 0.25 is sampled at 0, 0.1 and 0.2 past the start.
        for (float d = from; d <= to + 1e-4f; d += SAMPLE_STEP) {
            if (glm::distance(PathPointToWorld(path, PointAt(points, d)), at) < CLEARANCE) {
                return true;
            }
        }
    }
    return false;
}

void AutoPlayer::Update() {
    Gameplay* gameplay = Gameplay::Instance();
    if (!gameplay || Done() || gameplay == replaced.Get()) {
        return;  // no level, or the finished one is still being replaced
    }
    GameState* state = gameplay->StateManager().CurrentState();
    if (state == &gameplay->initState) {
        // Cleared at the start of a level so that its result is reported in turn.
        reported = false;
        levelStartFrame = Engine::Time::frameCount();
        gameplay->Play();
        return;
    }
    if (state == &gameplay->playState) {
        Steer();
        return;
    }
    const bool won = state == &gameplay->winState;
    if (!won && state != &gameplay->loseState) {
        return;
    }
    // The first frame in a result state lifts the finger and records the result; later frames only
    // wait until RESULT_PAUSE has passed in real time.
    if (!reported) {
        SetFinger(false);
        FinishLevel(won);
        resultShownAt = Engine::Time::realtimeSinceStartup();
    } else if (!Done() && Engine::Time::realtimeSinceStartup() - resultShownAt >= RESULT_PAUSE) {
        ReloadGameplay();
    }
}

void AutoPlayer::Steer() {
    const Level* level = Gameplay::Instance()->GetLevel();
    const CakeSurface* surface = level ? level->CurrentSurface() : nullptr;
    const Path* path = surface ? surface->CurrentPath() : nullptr;
    // A missing level, surface or path lifts the finger too, so no press carries on without a path
    // to check.
    SetFinger(path && !ObstacleAhead(*path));
}

void AutoPlayer::SetFinger(bool down) {
    // Steer asks every frame, but the input gets a press or release only on a change.
    if (down == fingerDown) {
        return;
    }
    fingerDown = down;
    if (down) {
        Engine::Input::PressFinger(BOT_FINGER, FINGER_POINT);
    } else {
        Engine::Input::ReleaseFinger(BOT_FINGER);
    }
}

void AutoPlayer::FinishLevel(bool won) {
    const Gameplay* gameplay = Gameplay::Instance();
    AutoPlayResult result;
    // A win has already moved the profile on to the next level.
    result.level = Profile::Instance()->Level() - (won ? 1 : 0);
    result.name = gameplay->GetLevel() ? gameplay->GetLevel()->GetGameObject()->GetName() : "";
    result.won = won;
    result.frames = Engine::Time::frameCount() - levelStartFrame;
    result.hits = gameplay->FailCount();
    // Level and counters are settled before the callback runs, so it sees this level as already
    // finished.
    reported = true;
    ++finishedLevels;
    if (onLevel) {
        onLevel(result);
    } else {
        Engine::Log::Info("AUTOPLAY: level {} {} {} frames={} hits={}", result.level, result.name,
                          won ? "won" : "lost", result.frames, result.hits);
    }
}

void AutoPlayer::ReloadGameplay() {
    Gameplay* gameplay = Gameplay::Instance();
    // Makes Update idle until Gameplay::Instance() gives another object; otherwise the old result
    // state would request a reload again on the next frame.
    replaced = gameplay;
    Engine::Scene* own = gameplay->GetGameObject()->GetScene();
    if (own->GetName() != GameplaySceneBuilder::SCENE_NAME) {
        // The scene manager adopted the screen: it rebuilds it as the result screen would.
        SceneManager::Instance()->ReloadScene(SceneID::Gameplay);
        return;
    }
    Engine::SceneRuntime& runtime = Engine::SceneRuntime::Current();
    // Loading starts only when the unload has completed, so the old and new gameplay scenes do not
    // overlap. The callback captures the runtime and not the bot, so it does not need the bot to
    // be alive.
    runtime.UnloadSceneAsync(own)->completed = [&runtime](Engine::Scene*) {
        runtime.LoadSceneAsync(GameplaySceneBuilder::SCENE_NAME, Engine::LoadSceneMode::Additive);
    };
}

}  // namespace Orvo
