#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/routine/Routine.h"
#include "game/frame/Singleton.h"
#include "game/services/AnalyticsClient.h"

namespace Orvo {

/// The start-up service of the first scene: fixes the frame rate, starts the outside clients
/// in a fixed order and, one frame later, opens the gameplay scene.
class GameManager : public Singleton<GameManager> {
public:
    GameManager() = default;
    /// A copy starts with no load in flight.
    GameManager(const GameManager& other) : Singleton(other) {}

    /// True once the analytics client confirmed its dependencies and its settings were
    /// applied; never set back to false.
    static bool AnalyticsReady() { return analyticsReady; }

    /// Sets what starts the remote configuration (defaults and fetch) once analytics is
    /// available; the configuration service installs it. Empty: nothing is started.
    static void SetConfigInit(std::function<void()> init);

    /// The start-up sequence; runs when the component is created.
    void Init();
    /// Starts the loading routine once more.
    void StartGame();

    void Awake() override { Init(); }

    /// Clears AnalyticsReady, the configuration hook and the singleton state (tests).
    static void ResetForTests();

private:
    /// Waits one frame, then opens the gameplay scene.
    Engine::Routine LoadGame();
    void OnDependenciesChecked(DependencyStatus status);

    static inline bool analyticsReady = false;
    static inline std::function<void()> configInit;
};

}  // namespace Orvo
