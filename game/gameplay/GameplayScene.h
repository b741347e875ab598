#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/routine/Routine.h"
#include "game/navigation/SceneBase.h"

namespace Engine {
class Button;
}

namespace Orvo {

/// The gameplay scene's controls: restart with a level step, skip for a rewarded video, next
/// and previous, and a preview screenshot on F9.
class GameplayScene : public Scene {
public:
    /// Renders `camera` once into `out` at `out`'s size; false when it cannot.
    using CameraCapture = std::function<bool(Engine::Camera& camera, Engine::Texture& out)>;

    /// The scene's gameplay controller.
    Engine::Ref<Engine::Component> gameplay;
    int resWidth = 1920;
    int resHeight = 1080;
    bool takeHiResShot = false;
    Engine::Ref<Engine::Camera> camera;
    /// The skip control: shown while the current level is one lost in a row.
    Engine::Ref<Engine::Button> skipButton;

    void VisitFields(Engine::FieldVisitor& v) override;
    void Start() override;

    void Init(const std::any& data) override;
    /// The back key does nothing here.
    void OnBackButtonPressed() override;

    /// Moves the level number by `step` and reloads the scene.
    void Restart(int step);
    /// Offers to skip the level for a rewarded video.
    void Skip();
    /// Shows the skip control while the current level is one lost in a row (a win, which
    /// moves the level on, takes it away).
    void RefreshSkip();
    void Next();
    void Prev();
    void TakeScreenShot();
    /// "{data}/screenshots/screen_{w}x{h}_{local time}.png".
    static std::string ScreenShotName(int width, int height);

    /// Notes how a level ended: losses of one level in a row are counted, a win clears them.
    static void NoteResult(int level, bool won);
    /// Times `level` was lost in a row in this run (0 for another level than the last played).
    static int LossesInARow(int level);

    /// Installs how a camera is rendered off-screen (the app and tests, next to the display).
    static void SetCameraCapture(CameraCapture capture);

private:
    Engine::Routine WatchScreenshotKey();
    void CaptureIfAsked();
    static void ReloadGameplay();
};

}  // namespace Orvo
