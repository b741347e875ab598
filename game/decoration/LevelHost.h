#pragma once

#include <glm/vec3.hpp>

#include "engine/core/ProgramState.h"
#include "engine/core/Ref.h"
#include "game/decoration/ProgressListener.h"

namespace Engine {
class Camera;
class Light;
}  // namespace Engine

namespace Orvo {

class CameraController;
class KeyGroup;
class Obstacle;
class PastryBag;

/// What the pieces of a level (surfaces, paths, obstacles, keys) ask of the controller that
/// plays it. The gameplay controller derives from it and is the current host while its scene
/// is loaded; the pieces never see the controller's own type.
class LevelHost : public ProgressListener {
public:
    /// The host of the level being played, or nullptr.
    static LevelHost* Current() { return current->Get(); }

    /// The last surface is finished.
    virtual void Win() = 0;
    /// The third obstacle hit.
    virtual void Lose() = 0;
    /// The piping bag touched `obstacle`: the current path falls back.
    virtual void Obstacle(Orvo::Obstacle* obstacle) = 0;

    virtual int KeyAmount() const = 0;
    virtual void SetKeyAmount(int value) = 0;
    virtual int FailCount() const = 0;
    virtual void SetFailCount(int value) = 0;

    virtual Engine::Camera* GetCamera() const = 0;
    virtual Orvo::CameraController* GetCameraController() const = 0;
    virtual Engine::Light* GetLight() const = 0;
    virtual const glm::vec3& LightRotation() const = 0;
    virtual Orvo::KeyGroup* GetKeyGroup() const = 0;
    /// The bag the level pipes with, handed on to its surfaces.
    virtual Engine::Ref<Orvo::PastryBag> PastryBagRef() const = 0;
    /// The bag is laying decoration now (not on its way to the next path).
    virtual bool IsBagDrawing() const = 0;

protected:
    /// Makes this the current host (when its scene is created).
    void BecomeCurrent() { *current = this; }
    /// Leaves the place of current host, if it holds it (when its scene goes).
    void LeaveCurrent() {
        if (current->Get() == this) {
            current->Reset();
        }
    }

private:
    static inline Engine::Global<Engine::Ref<LevelHost>> current;
};

}  // namespace Orvo
