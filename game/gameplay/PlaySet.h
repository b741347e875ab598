#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"

namespace Engine {
class Camera;
class FieldVisitor;
class GameObject;
class Light;
class MeshRenderer;
class Text;
}  // namespace Engine

namespace Orvo {

class CameraController;
class PastryBag;

/// The set a play controller works with (the level's and the academy's), pointed at the parts
/// of the stage it plays on by GameplaySceneBuilder::Wire.
struct PlaySet {
    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<CameraController> cameraController;
    Engine::Ref<Engine::GameObject> winFx;
    Engine::Ref<Engine::Text> levelName;
    Engine::Ref<Engine::Light> light;
    glm::vec3 lightRotation{50, -30, 0};
    Engine::Ref<PastryBag> pastryBag;
    Engine::Ref<Engine::MeshRenderer> table;

    void VisitSetFields(Engine::FieldVisitor& v);
};

}  // namespace Orvo
