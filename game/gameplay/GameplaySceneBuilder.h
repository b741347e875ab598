#pragma once

namespace Engine {
class Scene;
}  // namespace Engine

namespace Orvo {

/// Builds the "Gameplay" scene resource: camera rig, light with a shadow caster, table,
/// piping bag, progress bar, box-progress dots, key group, level label, confetti and the
/// controller wired to them.
class GameplaySceneBuilder {
public:
    static constexpr const char* SCENE_NAME = "Gameplay";

    /// Fills `scene` with the gameplay objects.
    static void Build(Engine::Scene& scene);
    /// Registers Build under SCENE_NAME.
    static void Register();
};

}  // namespace Orvo
