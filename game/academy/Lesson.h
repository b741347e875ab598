#pragma once

namespace Engine {
class Camera;
class GameObject;
class MeshRenderer;
}  // namespace Engine

namespace Orvo {

class Level;

/// The academy's lesson: the game's current level, copied for the academy's screens.
class Lesson {
public:
    /// Copies the level of the profile's level number under `parent`, named after its asset,
    /// and tints `table` and the background of `camera` (either may be null) with its colour.
    /// Null when the level list has no level (the asset manager has logged why).
    static Level* Place(Engine::GameObject* parent, Engine::MeshRenderer* table,
                        Engine::Camera* camera);
};

}  // namespace Orvo
