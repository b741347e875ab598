/*
 * Answers the controls of the academy drawing scene. A restart stores the level number in the
 * profile before it reloads, because the new controller reads it from there; a step of 0 keeps the
 * number.
 */
#include "game/academy/AcademyGameplayScene.h"

#include "game/academy/UIAcademy.h"
#include "game/data/Profile.h"
#include "game/navigation/SceneManager.h"

namespace Orvo {

void AcademyGameplayScene::Init(const std::any&) {}

void AcademyGameplayScene::OnBackButtonPressed() {}

void AcademyGameplayScene::Restart(int step) {
    Profile* profile = Profile::Instance();
    profile->SetLevel(profile->Level() + step);
    SceneManager::Instance()->ReloadScene(SceneID::AcademyGameplay);
}

void AcademyGameplayScene::Next() {
    Restart(0);
}

void AcademyGameplayScene::Home() {
    UIAcademy::LeaveFor(SceneID::Gameplay);
}

void AcademyGameplayScene::TakeScreenShot() {}

}  // namespace Orvo
