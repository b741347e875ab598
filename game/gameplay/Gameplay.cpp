#include "game/gameplay/Gameplay.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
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
#include "game/frame/EventManager.h"
#include "game/gameplay/CakeBox.h"
#include "game/gameplay/LevelHints.h"
#include "game/navigation/SceneManager.h"
#include "game/presentation/SoundManager.h"
#include "game/services/Ads.h"
#include "game/tools/Brush.h"
#include "game/tools/BrushMaterial.h"
#include "game/tools/CharacterSkin.h"
#include "game/tools/PastryBag.h"
#include "game/tools/ShopData.h"
#include "game/tools/ShopManager.h"
#include "game/widgets/ScreenWidgets.h"

namespace Orvo {

void Gameplay::VisitFields(Engine::FieldVisitor& v) {
    ProgressListener::VisitFields(v);
    VisitSetFields(v);
    v.Field("pastryBagHolder", pastryBagHolder);
    v.Field("boxProgress", boxProgress);
    v.Field("boxProgressDots", boxProgressDots);
    v.Field("keyGroup", keyGroup);
    v.Field("upgradeBoxUI", upgradeBoxUI);
    v.Field("upgradeButton", upgradeButton);
    v.Field("noUpgrade", noUpgrade);
    v.Field("continueButton", continueButton);
    v.Field("upgradeTitle", upgradeTitle);
    v.Field("hints", hints);
}

void Gameplay::Awake() {
    Path::Input().touched = false;
    *instance = this;
    BecomeCurrent();
}

void Gameplay::Start() {
    stateManager.ChangeState(&initState);
}

void Gameplay::Update() {
    stateManager.Update();
}

void Gameplay::OnDestroy() {
    if (instance->Get() == this) {
        instance->Reset();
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
    WornSkin::PutOn(profile->CharacterSkinName(), GetPastryBag());
    // Out of the picture under the home screen; it comes in with the play.
    if (PastryBag* bag = GetPastryBag()) {
        bag->SetShown(false);
    }

    const Orvo::Level* asset = AssetManager::Instance()->GetLevel();
    if (!asset) {
        return;  // the asset manager has logged why
    }
    const std::string assetName = AssetManager::LevelName(profile->Level());
    Orvo::Level* copy = Engine::Instantiate(*asset, GetGameObject());
    copy->GetGameObject()->SetName(assetName);
    level = copy;
    copy->Init();
    if (LevelHints* shown = hints.Get()) {
        shown->Begin(profile->Level(), copy);
    }

    if (Engine::Text* label = levelName.Get()) {
        label->SetText(fmt::format("{}\n{}", profile->Level(), assetName));
    }
    if (Engine::MeshRenderer* renderer = table.Get(); renderer && renderer->GetMaterial()) {
        renderer->GetMaterial()->SetColor(copy->BackgroundColor());
    }
    DrawBoxProgressDots(BoxDot(profile->Level()));
    ShowBoxProgress();
    SetKeyGroupShown(false);
    if (Engine::GameObject* upgrade = upgradeBoxUI.Get()) {
        upgrade->SetActive(false);
    }
    // A home screen left open over the reload (a watched skip) shows the new level.
    EventManager::Instance()->Annouce(EventType::LevelLoaded);
}

// Level 8 gives (2 + 6 - 1) % 6 = 1, the second dot; level 6 gives (0 + 6 - 1) % 6 = 5, the last
// one; level 7 starts again at 0.
int Gameplay::BoxDot(int level) {
    // (level - 1) mod BOX_DOTS without going below zero or overflowing.
    return (level % BOX_DOTS + BOX_DOTS - 1) % BOX_DOTS;
}

const CharacterSkin* Gameplay::BoxSkin() {
    const ShopData* catalogue = ShopManager::Instance()->Data();
    return catalogue ? catalogue->At(ShopData::BOX_SKIN) : nullptr;
}

void Gameplay::DrawBoxProgressDots(int count) {
    Engine::Transform* dots = boxProgressDots.Get();
    if (!dots) {
        return;
    }
    // With `count` 2, dots 0 and 1 show their second child, dots 2 to 5 their first, and dot 2
    // also shows its third as the current one. A dot with fewer than three children is left as it
    // is.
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
    if (Engine::CanvasGroup* panel = boxProgress.Get()) {
        // The fade starts from whatever alpha the panel has, so it is zeroed here to make the
        // panel appear from nothing.
        panel->alpha = 0;
    }
    FadeBoxProgress(1, 0.4f, false);
}

void Gameplay::HideBoxProgress() {
    FadeBoxProgress(0, 0, true);
}

float Gameplay::BoxProgressAlpha() const {
    const Engine::CanvasGroup* panel = boxProgress.Get();
    return panel ? panel->alpha : 0.0f;
}

void Gameplay::FadeBoxProgress(float alpha, float delay, bool hideAtEnd) {
    Engine::CanvasGroup* panel = boxProgress.Get();
    if (!panel) {
        return;
    }
    // An earlier fade-out may have left the panel inactive, so it is switched on before any fade;
    // Win relies on this to bring the panel back after Play has hidden it.
    panel->GetGameObject()->SetActive(true);
    Engine::Ref<Engine::CanvasGroup> group(panel);
    Engine::Tweens::To([group] { return group ? group->alpha : 0.0f; },
                       [group](float a) {
                           if (group) {
                               group->alpha = a;
                           }
                       },
                       alpha, BOX_PROGRESS_FADE)
        .SetDelay(delay)
        .SetTarget(this)
        .OnComplete([group, hideAtEnd] {
            if (group && hideAtEnd) {
                group->GetGameObject()->SetActive(false);
            }
        });
}

void Gameplay::SetKeyGroupShown(bool shown) {
    if (Orvo::KeyGroup* group = keyGroup.Get()) {
        group->GetGameObject()->SetActive(shown);
    }
}

void Gameplay::Play() {
    HideBoxProgress();
    if (PastryBag* bag = GetPastryBag()) {
        bag->SetShown(true);
    }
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

// The states are members of this controller, so comparing addresses is enough. While paused, after
// the end of a level or while decorating a box this is false, which makes Obstacle ignore hits.
bool Gameplay::Playing() const {
    return stateManager.CurrentState() == &playState;
}

void Gameplay::Win() {
    const int dot = BoxDot(Profile::Instance()->Level());
    if (Engine::Transform* dots = boxProgressDots.Get(); dots && dot < dots->GetChildCount()) {
        Engine::Transform* mark = dots->GetChild(dot);
        if (mark->GetChildCount() >= 2) {
            mark->GetChild(0)->GetGameObject()->SetActive(false);
            mark->GetChild(1)->GetGameObject()->SetActive(true);
        }
    }
    FadeBoxProgress(1, 0, false);
    if (UIProgress* bar = uiProgress.Get()) {
        bar->Hide();
    }
    stateManager.ChangeState(&winState);
    EndHints(true);
    SetKeyGroupShown(false);
    if (Orvo::PastryBag* bag = GetPastryBag()) {
        bag->Finish(GetTransform());
    }
}

void Gameplay::Lose() {
    EndHints(false);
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

void Gameplay::EndHints(bool won) {
    if (LevelHints* shown = hints.Get()) {
        shown->End(won);
    }
}

void Gameplay::ShowWinFx() {
    PlayWinFx(GetPastryBag(), winFx.Get());
}

void Gameplay::PlayWinFx(Orvo::PastryBag* bag, Engine::GameObject* fx) {
    Path::Input().ready = true;
    Path::Input().touched = false;
    if (bag) {
        bag->Release(false);
    }
    if (fx) {
        Engine::ParticleSystem::PlayAll(fx);
    }
}

void Gameplay::Obstacle(Orvo::Obstacle* obstacle) {
    // The bag waits at the path before the level starts (and under a popup); an obstacle
    // sweeping over it then is no fault of the player's.
    if (!Playing()) {
        return;
    }
    CakeSurface* surface = level ? level->CurrentSurface() : nullptr;
    // A hit between paths, or with no level or surface, has nothing to fall back on and is
    // dropped.
    if (Path* path = surface ? surface->CurrentPath() : nullptr) {
        path->FallBack(obstacle);
    }
}

// True for 7, 13, 19 and so on: reaching level 7 means levels 1 to 6 are won, one full cycle of
// dots.
bool Gameplay::BoxDue(int level) {
    // Level 1 has no win behind it.
    return level > 1 && level % BOX_DOTS == 1;
}

std::string Gameplay::NextBoxName() {
    const std::vector<std::string>& names = AssetManager::Instance()->Boxes();
    if (names.empty()) {
        Engine::Log::Error("GAMEPLAY: no box names; no box is given for the win");
        return {};
    }
    return names[Profile::Instance()->OwnedBoxCount() % names.size()];
}

bool Gameplay::PutCakeInBox() {
    Profile* profile = Profile::Instance();
    if (!BoxDue(profile->Level())) {
        return false;
    }
    const std::string name = NextBoxName();
    if (name.empty()) {
        return false;  // logged
    }
    Orvo::Level* played = level.Get();
    if (!played) {
        Engine::Log::Error("GAMEPLAY: no level; the cake stays unpacked");
        return false;
    }
    HideBoxProgress();
    const std::shared_ptr<Engine::Prefab> templ = Engine::Resources::LoadPrefab("Boxes/" + name);
    CakeBox* box = templ ? templ->Root()->GetComponent<CakeBox>() : nullptr;
    if (!box) {
        Engine::Log::Error("GAMEPLAY: Boxes/{} is no cake box; the cake stays unpacked", name);
        return false;
    }
    if (!box->surface) {
        // Nothing to pipe, so no upgrade offer: the box goes straight to the shelf, which gives
        // the gift of a set it completes.
        Engine::Log::Error("GAMEPLAY: Boxes/{} has no face; it goes to the shelf unpiped", name);
        profile->UnlockBox(name);
        OpenBoxCollection();
        return true;
    }
    boxItem = profile->UnlockBox(name);
    cakeBox = Engine::Instantiate(*box, GetGameObject());
    played->StopRotating();
    cakeBox->Init(false);
    cakeBox->Animate(played->GetCake());
    return true;
}

void Gameplay::DecorateBox() {
    const CharacterSkin* skin = BoxSkin();
    BrushMaterial* material = skin ? skin->GetBrushMaterial() : nullptr;
    // SetMaterial recounts the tip of a shaping brush.
    Brush::SetMaterial(material ? material : BrushMaterial::Default());
    stateManager.ChangeState(&boxState);
}

void Gameplay::ShowBoxUpgradeOption() {
    if (Orvo::PastryBag* bag = GetPastryBag()) {
        bag->Release(false);
        Engine::TransformTweens::LocalMoveZ(bag->GetTransform(), 6, 0.5f);
    }
    ScreenWidgets::SetShown(upgradeBoxUI.Get(), true);
    ScreenWidgets::SetShown(upgradeTitle.Get(), true);
    ScreenWidgets::SetShown(noUpgrade.Get(), false);
    ScreenWidgets::SetShown(continueButton.Get(), false);
    if (Engine::GameObject* button = upgradeButton.Get()) {
        Engine::Transform* t = button->GetTransform();
        t->localScale = glm::vec3(1);
        Engine::TransformTweens::Scale(t, 1.1f, 0.5f).SetLoops(-1, Engine::LoopType::Yoyo);
    }
    if (Engine::GameObject* decline = noUpgrade.Get()) {
        decline->SetActive(true);
        decline->GetTransform()->localScale = glm::vec3(0);
        Engine::Ref<Engine::Transform> t(decline->GetTransform());
        Engine::Tweens::DelayedCall(DECLINE_DELAY, [t] {
            if (t) {
                Engine::TransformTweens::Scale(t.Get(), 1, 0.3f);
            }
        }).SetTarget(this);
    }
}

void Gameplay::UpgradeBox() {
    // The effect is made before the video is shown, so it is ready to play when the reward
    // arrives. A missing prefab doesn't stop the upgrade, as BoxUpgraded tests the effect before
    // playing it.
    if (std::shared_ptr<Engine::Prefab> fx = Engine::Resources::LoadPrefab("BoxFx")) {
        Engine::GameObject* copy = Engine::Instantiate(*fx->Root(), GetGameObject());
        copy->GetTransform()->localPosition = {0, 2, -3};
        boxFx = copy;
    }
    Engine::Ref<Gameplay> self(this);
    // Captured by value, so a later attempt that replaces boxFx doesn't change which effect this
    // callback plays.
    Engine::Ref<Engine::GameObject> effect = boxFx;
    Ads::Instance()->ShowRewardedVideo("UpgradeBox", [self, effect](RewardedVideoState state) {
        // Any other outcome leaves the offer on screen as it was. The controller is tested too,
        // since the scene may have closed by the time the video reports.
        if (state == RewardedVideoState::Watched && self) {
            self->BoxUpgraded(effect);
        }
    });
}

void Gameplay::BoxUpgraded(Engine::Ref<Engine::GameObject> effect) {
    if (boxItem) {
        Profile::Instance()->UpgradeBox(*boxItem);
    }
    ScreenWidgets::SetShown(noUpgrade.Get(), false);
    ScreenWidgets::SetShown(continueButton.Get(), true);
    ScreenWidgets::SetShown(upgradeButton.Get(), false);
    ScreenWidgets::SetShown(upgradeTitle.Get(), false);
    Engine::Ref<CakeBox> box = cakeBox;
    Engine::Tweens::DelayedCall(1, [box, effect] {
        if (!box) {
            return;
        }
        box->Upgrade();
        if (Engine::Transform* spin = box->GetTransform()->GetChildCount() > 0
                                          ? box->GetTransform()->GetChild(0)
                                          : nullptr) {
            // A whole turn within the swaying box: lid, body and piping end where they began.
            Engine::TransformTweens::LocalRotate(spin, {0, 360, 0}, 0.5f,
                                                 Engine::RotateMode::FastBeyond360);
        }
        if (effect) {
            Engine::ParticleSystem::PlayAll(effect.Get());
        }
    }).SetTarget(this);
}

void Gameplay::OpenBoxCollection() {
    // The swap is left to ShowLoading's callback, which captures nothing and so doesn't depend on
    // this controller being alive. The collection opens additively before gameplay closes, so a
    // scene stays open throughout.
    SceneManager::Instance()->ShowLoading(false, 1, [] {
        SceneManager* manager = SceneManager::Instance();
        manager->OpenScene(SceneID::BoxCollection, {}, SceneOpenType::Additive);
        manager->CloseScene(SceneID::Gameplay);
    });
}

CakeBox* Gameplay::GetCakeBox() const {
    return cakeBox.Get();
}

Engine::GameObject* Gameplay::BoxFx() const {
    return boxFx.Get();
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

// Only points the controller at `value`; unlike Init it neither copies the level nor sets it up.
void Gameplay::SetLevel(Orvo::Level* value) {
    level = value;
}

Orvo::PastryBag* Gameplay::GetPastryBag() const {
    return pastryBag.Get();
}

// Without a bag the answer is false, so callers needn't check for one first.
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
