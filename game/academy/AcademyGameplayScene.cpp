#include "game/academy/AcademyGameplayScene.h"

#include "game/academy/AcademyGameplay.h"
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

namespace {

// A win that gave a cake box shows it on the shelf first, which leads on to the game.
bool BoxWon() {
    const AcademyGameplay* academy = AcademyGameplay::Instance();
    return academy && academy->BoxWon();
}

}  // namespace

void AcademyGameplayScene::Next() {
    if (BoxWon()) {
        UIAcademy::LeaveFor(SceneID::BoxCollection);
        return;
    }
    Restart(0);
}

void AcademyGameplayScene::Home() {
    UIAcademy::LeaveFor(BoxWon() ? SceneID::BoxCollection : SceneID::Gameplay);
}

void AcademyGameplayScene::TakeScreenShot() {}

}  // namespace Orvo
