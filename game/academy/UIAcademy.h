#pragma once

#include "engine/core/Ref.h"
#include "game/navigation/SceneBase.h"
#include "game/tools/WornSkin.h"

namespace Engine {
class Camera;
class MeshRenderer;
class Text;
class Transform;
}  // namespace Engine

namespace Orvo {

class CakeSurface;
class Level;

/// The academy screen, opened from the home screen: the first face of the current level with
/// its finished decoration as the lesson to copy, a practice control that opens the drawing
/// scene and a start control that returns to the game.
class UIAcademy : public Scene {
public:
    /// The face shown as a preview (the lesson's first face, placed when the screen opens).
    Engine::Ref<CakeSurface> surface;
    /// Where the lesson's cake stands.
    Engine::Ref<Engine::Transform> stage;
    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Engine::MeshRenderer> table;
    /// The lesson's level number and name.
    Engine::Ref<Engine::Text> lessonText;

    UIAcademy() { aliveAfterClose = true; }

    void VisitFields(Engine::FieldVisitor& v) override;

    /// Places the current level's cake and previews its first face; `data` is not read.
    void Init(const std::any& data) override;
    /// The start control: back to the game.
    void StartButton();
    /// The practice control: the drawing scene with the same level.
    void Practice();
    /// The back key leaves for the game, as the start control does.
    void OnBackButtonPressed() override;

    /// Closes the screen in front and opens `next` behind the loading overlay.
    static void LeaveFor(SceneID next);

    /// The level copy shown, or null.
    Orvo::Level* Lesson() const;

private:
    void PlaceLesson();

    Engine::Ref<Orvo::Level> lesson;
};

}  // namespace Orvo
