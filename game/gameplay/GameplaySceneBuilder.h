#pragma once

#include <glm/vec3.hpp>

namespace Engine {
class Camera;
class GameObject;
class Light;
class MeshRenderer;
class Scene;
class Transform;
}  // namespace Engine

namespace Orvo {

class CameraController;
class PastryBag;
struct PlaySet;

/// Builds the "Gameplay" scene resource: camera rig, light with a shadow caster, table,
/// piping bag, progress bar, box-progress dots, key group, hints, level label, confetti and the
/// controller wired to them.
class GameplaySceneBuilder {
public:
    static constexpr const char* SCENE_NAME = "Gameplay";

    /// The set a cake is played on; any part may be missing when its resource is.
    struct Stage {
        Engine::Camera* camera = nullptr;
        CameraController* cameraController = nullptr;
        Engine::Light* light = nullptr;
        Engine::MeshRenderer* table = nullptr;
        PastryBag* pastryBag = nullptr;
        Engine::Transform* pastryBagHolder = nullptr;
        Engine::GameObject* winFx = nullptr;
    };

    /// Builds the set under `root`: camera rig, light at `lightRotation` with a shadow caster,
    /// table, piping bag and confetti (switched off). The academy plays on the same set.
    static Stage BuildStage(Engine::GameObject* root, const glm::vec3& lightRotation);
    /// Points a play controller's set fields at the parts of `stage`.
    static void Wire(PlaySet& controller, const Stage& stage);

    /// Fills `scene` with the gameplay objects.
    static void Build(Engine::Scene& scene);
    /// Registers Build under SCENE_NAME.
    static void Register();
};

}  // namespace Orvo
