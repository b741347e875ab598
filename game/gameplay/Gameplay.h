#pragma once

#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Ref.h"
#include "game/decoration/LevelHost.h"
#include "game/gameplay/BoxState.h"
#include "game/gameplay/GameStateManager.h"
#include "game/gameplay/InitState.h"
#include "game/gameplay/LoseState.h"
#include "game/gameplay/PauseState.h"
#include "game/gameplay/PlaySet.h"
#include "game/gameplay/PlayState.h"
#include "game/gameplay/WinState.h"
#include "game/tools/WornSkin.h"

namespace Engine {
class Camera;
class CanvasGroup;
class GameObject;
class Light;
class MeshRenderer;
class Text;
class Transform;
}  // namespace Engine

namespace Orvo {

class CakeBox;
struct CharacterSkin;
class CameraController;
class KeyGroup;
class Level;
class LevelHints;
class Obstacle;
class PastryBag;

/// The controller of the gameplay scene: loads the level, steps its state machine once per
/// frame, counts the keys and obstacle hits of the level and turns its end into a win or a
/// loss. One per loaded gameplay scene, reachable as Gameplay::Instance().
class Gameplay final : public LevelHost, public PlaySet {
public:
    /// Dots per box cycle; every sixth won level fills a box.
    static constexpr int BOX_DOTS = 6;
    /// Seconds the box-progress panel takes to fade.
    static constexpr float BOX_PROGRESS_FADE = 0.3f;
    /// Real seconds before the upgrade offer can be declined.
    static constexpr float DECLINE_DELAY = 3;

    Engine::Ref<Engine::Transform> pastryBagHolder;
    Engine::Ref<Engine::CanvasGroup> boxProgress;
    Engine::Ref<Engine::Transform> boxProgressDots;
    Engine::Ref<KeyGroup> keyGroup;
    Engine::Ref<Engine::GameObject> upgradeBoxUI;
    /// The offer's question, which goes once the box is upgraded.
    Engine::Ref<Engine::GameObject> upgradeTitle;
    Engine::Ref<Engine::GameObject> upgradeButton;
    Engine::Ref<Engine::GameObject> noUpgrade;
    Engine::Ref<Engine::GameObject> continueButton;
    Engine::Ref<LevelHints> hints;

    Gameplay() = default;

    /// The live controller, or nullptr.
    static Gameplay* Instance() { return instance->Get(); }

    void VisitFields(Engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Loads the level, sets it up and draws the box-progress dots.
    void Init();
    /// Starts playing (called by the home screen).
    void Play();
    void Pause();
    void Resume();
    bool Playing() const;
    void Win() override;
    void Lose() override;
    /// The bag lets go and the confetti starts.
    void ShowWinFx();
    /// The win's celebration with `bag` and the confetti under `fx` (either may be null); the
    /// academy's win celebrates the same way.
    static void PlayWinFx(Orvo::PastryBag* bag, Engine::GameObject* fx);
    void Obstacle(Orvo::Obstacle* obstacle) override;

    /// Fades the box-progress panel in after a short pause.
    void ShowBoxProgress();
    /// Fades the box-progress panel out, then hides it.
    void HideBoxProgress();

    /// True when the win that raised the level number to `level` earns a cake box.
    static bool BoxDue(int level);
    /// The name of the box a win gives next (the list of boxes, round and round); empty, with
    /// one log line, without a list.
    static std::string NextBoxName();
    /// Starts packing the cake into the next box when one is due (the result screen's next
    /// button), or sends a box without a face straight to the box collection; false, doing
    /// nothing, otherwise.
    bool PutCakeInBox();
    /// Hands the pencil's brush to the brushes and the frames to the box state.
    void DecorateBox();
    /// Offers the box upgrade once the box is decorated.
    void ShowBoxUpgradeOption();
    /// The upgrade button: a rewarded video, then the richer look.
    void UpgradeBox();
    /// The decline and continue buttons: on to the box collection.
    void OpenBoxCollection();
    /// The box being packed or decorated, nullptr before one.
    CakeBox* GetCakeBox() const;
    /// The effect object of the latest upgrade attempt, empty before one.
    Engine::GameObject* BoxFx() const;

    /// Index in the owned boxes of the box being shown.
    std::optional<size_t> BoxItemIndex() const { return boxItem; }
    /// Plays a sound effect by key when the sound service is there.
    static void PlaySound(const std::string& key);
    /// Which dot of the box cycle `level` is: (level - 1) mod BOX_DOTS, never negative.
    static int BoxDot(int level);
    /// Shows dot marks for `count` finished levels of the current box cycle.
    void DrawBoxProgressDots(int count);

    int KeyAmount() const override { return keyAmount; }
    void SetKeyAmount(int value) override { keyAmount = value; }
    int FailCount() const override { return failCount; }
    void SetFailCount(int value) override { failCount = value; }
    /// Alpha of the box-progress panel (0 to 1; 0 without a panel).
    float BoxProgressAlpha() const;

    Engine::Camera* GetCamera() const override;
    Orvo::CameraController* GetCameraController() const override;
    Engine::Light* GetLight() const override;
    const glm::vec3& LightRotation() const override { return lightRotation; }
    Orvo::Level* GetLevel() const;
    void SetLevel(Orvo::Level* value);
    Orvo::PastryBag* GetPastryBag() const;
    Engine::Transform* PastryBagHolder() const;
    Orvo::KeyGroup* GetKeyGroup() const override;
    Engine::Ref<Orvo::PastryBag> PastryBagRef() const override { return pastryBag; }
    bool IsBagDrawing() const override;
    void SetKeyGroup(Orvo::KeyGroup* value);
    GameStateManager& StateManager() { return stateManager; }

    InitState initState;
    PlayState playState;
    PauseState pauseState;
    WinState winState;
    LoseState loseState;
    BoxState boxState;

private:
    static inline Engine::Global<Engine::Ref<Gameplay>> instance;

    void SetKeyGroupShown(bool shown);
    void EndHints(bool won);
    void FadeBoxProgress(float alpha, float delay, bool hideAtEnd);
    /// The catalogue skin that decorates boxes; null without one.
    const CharacterSkin* BoxSkin();
    /// The upgrade was paid for by a watched video.
    void BoxUpgraded(Engine::Ref<Engine::GameObject> effect);

    Engine::Ref<Orvo::Level> level;
    Engine::Ref<CakeBox> cakeBox;
    Engine::Ref<Engine::GameObject> boxFx;
    std::optional<size_t> boxItem;
    int keyAmount = 0;
    GameStateManager stateManager;
    int failCount = 0;
};

}  // namespace Orvo
