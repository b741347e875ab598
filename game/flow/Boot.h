#pragma once

namespace Engine {
class Display;
class SceneRuntime;
}  // namespace Engine

namespace Orvo {

/// What differs between the programs that start the game.
struct BootOptions {
    /// The display the gameplay scene's camera previews are drawn through; none draws none.
    Engine::Display* display = nullptr;
    /// Loads the first scene on the current runtime (the game); tools and tests load their own.
    bool openFirstScene = false;
};

/// Starts the game: registers the engine's and the game's component types, resource loaders
/// and scene builders, installs the hooks through which lower layers reach higher ones and,
/// on request, opens the first scene. Runs again as often as needed (after the program's
/// state was reset it registers and installs everything anew).
void Boot(const BootOptions& options = {});

/// Loads the first scene, alone: the services of the first frames and the start-up service.
void OpenFirstScene(Engine::SceneRuntime& scenes);

}  // namespace Orvo
