#pragma once

#include "game/navigation/SceneBase.h"

namespace Orvo {

/// The academy drawing scene's controls: the next lesson, and the way home to the game.
class AcademyGameplayScene : public Scene {
public:
    AcademyGameplayScene() { aliveAfterClose = false; }

    /// Nothing to set up: the controller starts on its first frame.
    void Init(const std::any& data) override;
    /// The back key does nothing here; the home control leads out.
    void OnBackButtonPressed() override;

    /// Moves the level number by `step` and reloads the scene.
    void Restart(int step);
    /// The next control: the next lesson (the win has already raised the level number), or
    /// the box collection when the win gave a box.
    void Next();
    /// The home control: back to the game's home screen, by the box collection when the win
    /// gave a box.
    void Home();
    /// No preview shots are taken in the academy.
    void TakeScreenShot();
};

}  // namespace Orvo
