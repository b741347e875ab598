/*
 * Shows the first face of the current level, already decorated, as the lesson to copy, and leads
 * on to the drawing scene or back to the game. Each Init replaces the previous level copy, aims
 * the camera for the first face and then has that face initialised for the preview. Leaving goes
 * through LeaveFor, which the drawing scene's controls use as well.
 */
#include "game/academy/UIAcademy.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Rotation.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/academy/Lesson.h"
#include "game/data/Profile.h"
#include "game/decoration/Cake.h"
#include "game/decoration/CakeSurface.h"
#include "game/decoration/Level.h"
#include "game/decoration/Obstacle.h"
#include "game/navigation/SceneManager.h"
#include "game/widgets/ScreenWidgets.h"

namespace Orvo {

void UIAcademy::VisitFields(Engine::FieldVisitor& v) {
    Scene::VisitFields(v);
    v.Field("surface", surface);
    v.Field("stage", stage);
    v.Field("camera", camera);
    v.Field("table", table);
    v.Field("lessonText", lessonText);
}

void UIAcademy::Init(const std::any&) {
    PlaceLesson();
    // The face is null when there was no level, no cake or no first surface; the screen then opens
    // without a preview.
    if (CakeSurface* face = surface.Get()) {
        face->Init(true, false);
    }
}

void UIAcademy::PlaceLesson() {
    // The level number may have grown since the screen was last open: a fresh copy each time.
    if (Orvo::Level* old = lesson.Get()) {
        Engine::Destroy(old->GetGameObject());
    }
    // Both are cleared before the early returns below, so a failed placement cannot leave them
    // pointing at the old copy.
    lesson.Reset();
    surface.Reset();
    Profile* profile = Profile::Instance();
    WornSkin::PutOn(profile->CharacterSkinName(), nullptr);
    Engine::Transform* parent = stage.Get();
    Orvo::Level* copy =
        parent ? Lesson::Place(parent->GetGameObject(), table.Get(), camera.Get()) : nullptr;
    lesson = copy;
    if (!copy) {
        return;
    }
    if (Engine::Text* label = lessonText.Get()) {
        ScreenWidgets::Localize(label, "level_n", std::to_string(profile->Level()));
    }
    std::vector<Obstacle*> obstacles;
    copy->GetGameObject()->GetComponentsInChildren(obstacles);
    // Only this copy's obstacles are switched off, which leaves the finished decoration in plain
    // view.
    for (Obstacle* obstacle : obstacles) {
        obstacle->GetGameObject()->SetActive(false);
    }
    const Cake* cake = copy->GetGameObject()->GetComponentInChildren<Cake>();
    if (!cake || cake->Surfaces().empty() || !cake->Surfaces()[0]) {
        return;
    }
    surface = cake->Surfaces()[0];
    if (Engine::Camera* c = camera.Get()) {
        Engine::Transform* t = c->GetTransform();
        const glm::vec3 from = surface->CameraPosition();
        t->SetPosition(from);
        // The camera stands where the face wants it but looks at the stage. With the stage at the
        // origin and the camera at {0, 5, -5}, it looks along {0, -5, 5}.
        t->SetRotation(Engine::LookRotation(parent->GetPosition() - from, {0, 1, 0}));
    }
}

void UIAcademy::StartButton() {
    LeaveFor(SceneID::Gameplay);
}

void UIAcademy::Practice() {
    LeaveFor(SceneID::AcademyGameplay);
}

void UIAcademy::OnBackButtonPressed() {
    StartButton();
}

void UIAcademy::LeaveFor(SceneID next) {
    SceneManager* screens = SceneManager::Instance();
    screens->CloseScene();
    // The callback captures only the scene's id, because the screen that asked is closed before
    // the callback opens the next one.
    screens->ShowLoading(false, 1, [next] {
        SceneManager::Instance()->OpenScene(next, {}, SceneOpenType::Additive);
    });
}

Orvo::Level* UIAcademy::Lesson() const {
    return lesson.Get();
}

}  // namespace Orvo
