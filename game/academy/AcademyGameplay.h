#pragma once

#include <glm/vec3.hpp>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/decoration/CameraController.h"
#include "game/decoration/Level.h"
#include "game/gameplay/PlaySet.h"
#include "game/tools/PastryBag.h"
#include "game/tools/WornSkin.h"

namespace Engine {
class Button;
class GameObject;
class MeshRenderer;
class Text;
}  // namespace Engine

namespace Orvo {

class DrawSurface;

/// The controller of the academy's drawing scene: plays the game's current level in free
/// drawing, one draw surface after the other, and counts the finished lesson as a won level.
/// One per loaded scene, reachable as AcademyGameplay::Instance().
class AcademyGameplay final : public Engine::Component, public PlaySet {
public:
    Engine::Ref<Engine::GameObject> completeDecorationButton;
    Engine::Ref<Engine::Button> nextButton;
    /// The drawing hint, taken away on the win.
    Engine::Ref<Engine::GameObject> hint;
    /// Shown with the next control: the lesson counted as a won level of the game.
    Engine::Ref<Engine::GameObject> winBanner;
    /// The banner's text: the won level's number in the table's "level_n_won".
    Engine::Ref<Engine::Text> winMessage;

    AcademyGameplay() = default;

    /// The live controller, or nullptr.
    static AcademyGameplay* Instance() { return instance->Get(); }

    void VisitFields(Engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Dresses the bag, copies the level and begins its first draw surface.
    void Init();
    /// The last surface is done: the bag leaves, the confetti starts, the level number grows
    /// and, on a box level, the cake box of the cycle is given as a won level gives it.
    void Win();
    void ShowWinFx();
    /// Reloads the scene (the level number as it is now).
    void Restart();
    /// The player's complete control: the current path is done.
    void CompleteDecoration();
    void ShowCompleteButton();
    void HideCompleteButton();

    Engine::Camera* GetCamera() const { return camera.Get(); }
    Engine::Light* GetLight() const { return light.Get(); }
    const glm::vec3& LightRotation() const { return lightRotation; }
    Orvo::CameraController* GetCameraController() const { return cameraController.Get(); }
    Orvo::Level* GetLevel() const { return level.Get(); }
    void SetLevel(Orvo::Level* value) { level = value; }
    Orvo::PastryBag* GetPastryBag() const { return pastryBag.Get(); }
    Engine::Ref<Orvo::PastryBag> PastryBagRef() const { return pastryBag; }
    /// The surface being drawn, or null (before Init, without surfaces, after the win).
    DrawSurface* CurrentSurface() const;
    const std::vector<Engine::Ref<DrawSurface>>& Surfaces() const { return surfaces; }
    int SurfaceIndex() const { return iSurface; }
    /// True once every surface is done.
    bool Won() const { return won; }
    /// True once the win has given a cake box, which the box collection shows next.
    bool BoxWon() const { return boxWon; }

private:
    static inline Engine::Global<Engine::Ref<AcademyGameplay>> instance;

    /// Begins surface `iSurface` and turns the camera and light to it.
    void BeginSurface();

    Engine::Ref<Orvo::Level> level;
    Engine::Ref<DrawSurface> currentSurface;
    std::vector<Engine::Ref<DrawSurface>> surfaces;
    int iSurface = 0;
    bool won = false;
    bool boxWon = false;
};

}  // namespace Orvo
