#include "game/gameplay/Gameplay.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/data/Profile.h"
#include "game/data/Statistics.h"
#include "game/decoration/AssetManager.h"
#include "game/decoration/CakeSurface.h"
#include "game/decoration/CameraController.h"
#include "game/decoration/KeyGroup.h"
#include "game/decoration/Level.h"
#include "game/decoration/Path.h"
#include "game/navigation/SceneManager.h"
#include "game/presentation/SoundManager.h"
#include "game/tools/PastryBag.h"

namespace Orvo {

Gameplay::Gameplay(const Gameplay& other)
    : LevelHost(other),
      camera(other.camera),
      cameraController(other.cameraController),
      winFx(other.winFx),
      levelName(other.levelName),
      light(other.light),
      lightRotation(other.lightRotation),
      pastryBag(other.pastryBag),
      pastryBagHolder(other.pastryBagHolder),
      table(other.table),
      boxProgress(other.boxProgress),
      boxProgressDots(other.boxProgressDots),
      keyGroup(other.keyGroup),
      upgradeBoxUI(other.upgradeBoxUI),
      upgradeButton(other.upgradeButton),
      noUpgrade(other.noUpgrade),
      continueButton(other.continueButton) {}

void Gameplay::VisitFields(Engine::FieldVisitor& v) {
    ProgressListener::VisitFields(v);
    v.Field("camera", camera);
    v.Field("cameraController", cameraController);
    v.Field("winFx", winFx);
    v.Field("levelName", levelName);
    v.Field("light", light);
    v.Field("lightRotation", lightRotation);
    v.Field("pastryBag", pastryBag);
    v.Field("pastryBagHolder", pastryBagHolder);
    v.Field("table", table);
    v.Field("boxProgress", boxProgress);
    v.Field("boxProgressDots", boxProgressDots);
    v.Field("keyGroup", keyGroup);
    v.Field("upgradeBoxUI", upgradeBoxUI);
    v.Field("upgradeButton", upgradeButton);
    v.Field("noUpgrade", noUpgrade);
    v.Field("continueButton", continueButton);
}

void Gameplay::Awake() {
    Path::Touched = false;
    instance = this;
    BecomeCurrent();
}

void Gameplay::Start() {
    stateManager.ChangeState(&initState);
}

void Gameplay::Update() {
    stateManager.Update();
}

void Gameplay::OnDestroy() {
    if (instance.Get() == this) {
        instance.Reset();
    }
    LeaveCurrent();
}

void Gameplay::PlaySound(const std::string& key) {
    if (!Engine::SceneRuntime::HasCurrent()) {
        return;
    }
    if (SoundManager* sound = Engine::SceneRuntime::Current().FindObjectOfType<SoundManager>()) {
        sound->PlaySFX(key);
    }
}

void Gameplay::Init() {
    SceneManager::Instance()->HideLoading();
    Profile* profile = Profile::Instance();
    wornSkin.PutOn(profile->CharacterSkinName(), GetPastryBag());

    const Orvo::Level* asset = AssetManager::Instance()->GetLevel();
    if (!asset) {
        return;  // the asset manager has logged why
    }
    const std::string assetName = AssetManager::LevelName(profile->Level());
    Orvo::Level* copy = Engine::Instantiate(*asset, GetGameObject());
    copy->GetGameObject()->SetName(assetName);
    level = copy;
    copy->Init();

    if (Engine::Text* label = levelName.Get()) {
        label->SetText(fmt::format("{}\n{}", profile->Level(), assetName));
    }
    if (Engine::MeshRenderer* renderer = table.Get(); renderer && renderer->GetMaterial()) {
        renderer->GetMaterial()->SetColor(copy->BackgroundColor());
    }
    DrawBoxProgressDots((profile->Level() - 1) % BOX_DOTS);
    ShowBoxProgress();
    SetKeyGroupShown(false);
    if (Engine::GameObject* upgrade = upgradeBoxUI.Get()) {
        upgrade->SetActive(false);
    }
}

void Gameplay::DrawBoxProgressDots(int count) {
    Engine::Transform* dots = boxProgressDots.Get();
    if (!dots) {
        return;
    }
    for (int i = 0; i < dots->GetChildCount() && i < BOX_DOTS; ++i) {
        Engine::Transform* dot = dots->GetChild(i);
        if (dot->GetChildCount() < 3) {
            continue;
        }
        dot->GetChild(0)->GetGameObject()->SetActive(i >= count);
        dot->GetChild(1)->GetGameObject()->SetActive(i < count);
        dot->GetChild(2)->GetGameObject()->SetActive(i == count);
    }
}

void Gameplay::ShowBoxProgress() {
    FadeBoxProgress(1, 0.3f);
}

void Gameplay::HideBoxProgress() {
    FadeBoxProgress(0, 0.3f);
}

float Gameplay::BoxProgressAlpha() const {
    const Engine::CanvasGroup* panel = boxProgress.Get();
    return panel ? panel->alpha : 0.0f;
}

void Gameplay::FadeBoxProgress(float alpha, float duration) {
    Engine::CanvasGroup* panel = boxProgress.Get();
    if (!panel) {
        return;
    }
    panel->GetGameObject()->SetActive(true);
    Engine::Ref<Engine::CanvasGroup> group(panel);
    Engine::Tweens::To([group] { return group ? group->alpha : 0.0f; },
                       [group](float a) {
                           if (group) {
                               group->alpha = a;
                           }
                       },
                       alpha, duration)
        .SetTarget(this);
}

void Gameplay::SetKeyGroupShown(bool shown) {
    if (Orvo::KeyGroup* group = keyGroup.Get()) {
        group->GetGameObject()->SetActive(shown);
    }
}

void Gameplay::Play() {
    HideBoxProgress();
    stateManager.ChangeState(&playState);
    SetKeyGroupShown(Statistics::Instance()->KeyCount() > 0);
    keyAmount = 0;
    if (Orvo::KeyGroup* group = keyGroup.Get()) {
        group->UpdateKey(false);
    }
}

void Gameplay::Pause() {
    stateManager.ChangeState(&pauseState);
}

void Gameplay::Resume() {
    stateManager.ChangeState(&playState);
}

bool Gameplay::Playing() const {
    return stateManager.CurrentState() == &playState;
}

void Gameplay::Win() {
    const int dot = (Profile::Instance()->Level() - 1) % BOX_DOTS;
    if (Engine::Transform* dots = boxProgressDots.Get(); dots && dot < dots->GetChildCount()) {
        Engine::Transform* mark = dots->GetChild(dot);
        if (mark->GetChildCount() >= 2) {
            mark->GetChild(0)->GetGameObject()->SetActive(false);
            mark->GetChild(1)->GetGameObject()->SetActive(true);
        }
    }
    ShowBoxProgress();
    if (UIProgress* bar = uiProgress.Get()) {
        bar->Hide();
    }
    stateManager.ChangeState(&winState);
    SetKeyGroupShown(false);
    if (Orvo::PastryBag* bag = GetPastryBag()) {
        bag->Finish(GetTransform());
    }
}

void Gameplay::Lose() {
    if (UIProgress* bar = uiProgress.Get()) {
        bar->Hide();
    }
    SetKeyGroupShown(false);
    if (Orvo::PastryBag* bag = GetPastryBag()) {
        bag->Fall();
    }
    if (CakeSurface* surface = level ? level->CurrentSurface() : nullptr) {
        surface->DisableObstacleTriggers();
    }
    stateManager.ChangeState(&loseState);
}

void Gameplay::ShowWinFx() {
    PlayWinFx(GetPastryBag(), winFx.Get());
}

void Gameplay::PlayWinFx(Orvo::PastryBag* bag, Engine::GameObject* fx) {
    Path::Ready = true;
    Path::Touched = false;
    if (bag) {
        bag->Release(false);
    }
    if (fx) {
        fx->SetActive(true);
        std::vector<Engine::ParticleSystem*> systems;
        fx->GetComponentsInChildren(systems);
        for (Engine::ParticleSystem* system : systems) {
            system->Play();
        }
    }
}

void Gameplay::Obstacle(Orvo::Obstacle* obstacle) {
    CakeSurface* surface = level ? level->CurrentSurface() : nullptr;
    if (Path* path = surface ? surface->CurrentPath() : nullptr) {
        path->FallBack(obstacle);
    }
}

Engine::Camera* Gameplay::GetCamera() const {
    return camera.Get();
}

Orvo::CameraController* Gameplay::GetCameraController() const {
    return cameraController.Get();
}

Engine::Light* Gameplay::GetLight() const {
    return light.Get();
}

Orvo::Level* Gameplay::GetLevel() const {
    return level.Get();
}

void Gameplay::SetLevel(Orvo::Level* value) {
    level = value;
}

Orvo::PastryBag* Gameplay::GetPastryBag() const {
    return pastryBag.Get();
}

bool Gameplay::IsBagDrawing() const {
    const PastryBag* bag = pastryBag.Get();
    return bag && bag->IsDrawing();
}

Engine::Transform* Gameplay::PastryBagHolder() const {
    return pastryBagHolder.Get();
}

Orvo::KeyGroup* Gameplay::GetKeyGroup() const {
    return keyGroup.Get();
}

void Gameplay::SetKeyGroup(Orvo::KeyGroup* value) {
    keyGroup = value;
}

}  // namespace Orvo
