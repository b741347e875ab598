#pragma once

#include <cstdint>
#include <vector>

#include "engine/routine/Routine.h"
#include "game/frame/Singleton.h"
#include "game/services/Analytics.h"

namespace Orvo {

/// The start-up service of the first scene: fixes the frame rate, starts the outside clients
/// in a fixed order and, one frame later, opens the gameplay scene.
class GameManager : public Singleton<GameManager> {
public:
    GameManager() = default;

    /// True once the analytics client confirmed its dependencies and its settings were
    /// applied; never set back to false.
    static bool AnalyticsReady() { return Analytics::Ready(); }

    /// The start-up sequence; runs when the component is created.
    void Init();
    /// Starts the loading routine once more.
    void StartGame();

    void Awake() override { Init(); }

private:
    /// Waits one frame, then opens the gameplay scene.
    Engine::Routine LoadGame();
    void OnDependenciesChecked(DependencyStatus status);
};

}  // namespace Orvo
