#include "game/gameplay/GameplaySceneBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/data/Config.h"
#include "game/decoration/CameraController.h"
#include "game/decoration/KeyGroup.h"
#include "game/decoration/TriggerAnimator.h"
#include "game/decoration/ViewFit.h"
#include "game/gameplay/Gameplay.h"
#include "game/gameplay/GameplayScene.h"
#include "game/gameplay/LevelHints.h"
#include "game/gameplay/PlaySet.h"
#include "game/navigation/ScreenLayers.h"
#include "game/presentation/ShadowCaster.h"
#include "game/tools/PastryBag.h"
#include "game/widgets/ScreenWidgets.h"
#include "game/widgets/UIProgress.h"

namespace Orvo {

namespace {

using Engine::CreateGameObject;
using Engine::GameObject;
using W = ScreenWidgets;

constexpr float DOT = 84;
constexpr float DOT_SPACING = 118;
constexpr float SLOT = 100;
constexpr float SLOT_SPACING = 116;
const Engine::Color TODO_GREY{0.93f, 0.86f, 0.80f, 1};
const Engine::Color EMPTY_KEY{0.357f, 0.227f, 0.161f, 0.28f};

constexpr const char* DOT_MARKS[3] = {"Todo", "Done", "Current"};
constexpr const char* SLOT_STATES[3] = {"collect", "has_key", "empty"};
/// Confetti colours: strawberry, lemon, mint, sky.
constexpr Engine::Color CONFETTI[4] = {{0.96f, 0.42f, 0.58f, 1},
                                       {1.0f, 0.86f, 0.35f, 1},
                                       {0.49f, 0.86f, 0.66f, 1},
                                       {0.45f, 0.72f, 0.98f, 1}};

GameObject* MakeRig(GameplaySceneBuilder::Stage& stage, GameObject* root) {
    GameObject* rig = CreateGameObject("CameraRig", root);
    rig->GetTransform()->localPosition = {0, 4, -6};
    stage.cameraController = rig->AddComponent<CameraController>();
    GameObject* cameraObject = CreateGameObject("Camera", rig);
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->nearClipPlane = 0.1f;
    camera->farClipPlane = 60;
    cameraObject->AddComponent<ViewFit>()->fieldOfView = 50;
    stage.camera = camera;
    return rig;
}

void MakeLight(GameplaySceneBuilder::Stage& stage, GameObject* root, const glm::vec3& rotation) {
    GameObject* lightObject = CreateGameObject("Light", root);
    lightObject->GetTransform()->SetLocalEulerAngles(rotation);
    auto* light = lightObject->AddComponent<Engine::Light>();
    light->color = {1, 0.96f, 0.9f, 1};
    light->intensity = 0.82f;
    light->ambientColor = {0.44f, 0.41f, 0.42f, 1};
    stage.light = light;
    // The shadow caster's camera looks along the light over the table.
    GameObject* shadowObject = CreateGameObject("ShadowCaster", lightObject);
    shadowObject->GetTransform()->localPosition = {0, 0, -9};
    auto* shadowCamera = shadowObject->AddComponent<Engine::Camera>();
    shadowCamera->orthographic = true;
    shadowCamera->orthographicSize = 4;
    shadowCamera->nearClipPlane = 0.5f;
    shadowCamera->farClipPlane = 20;
    shadowCamera->depth = -10;
    shadowObject->AddComponent<ShadowCaster>();
}

void MakeTable(GameplaySceneBuilder::Stage& stage, GameObject* root) {
    GameObject* table = CreateGameObject("Table", root);
    table->GetTransform()->localPosition = {0, -0.05f, 0};
    table->GetTransform()->localScale = glm::vec3(6);
    table->AddComponent<Engine::MeshFilter>()->SetMesh(
        Engine::Resources::Load<Engine::Mesh>("Builtin/Plane"));
    auto* renderer = table->AddComponent<Engine::MeshRenderer>();
    if (auto material = Engine::Resources::Load<Engine::Material>("Materials/Table")) {
        // The level tints the table; the shared material stays as shipped.
        renderer->SetMaterial(std::make_shared<Engine::Material>(*material));
    }
    renderer->castShadows = false;
    stage.table = renderer;
}

void MakeBag(GameplaySceneBuilder::Stage& stage, GameObject* root) {
    GameObject* holder = CreateGameObject("PastryBagHolder", root);
    stage.pastryBagHolder = holder->GetTransform();
    std::shared_ptr<Engine::Prefab> templ = Engine::Resources::LoadPrefab("PastryBag");
    if (!templ) {
        return;  // Resources has logged it; the level plays without a visible bag
    }
    GameObject* bag = Engine::Instantiate(*templ->Root(), holder);
    bag->GetTransform()->localPosition = {0, 3, -2};
    stage.pastryBag = bag->GetComponent<PastryBag>();
}

/// The level number and asset name in the top-right corner, under the coin counter's place: a
/// developers' read-out, shown only with the tuning panel (players see the level's ribbon and
/// the progress bar's numbers).
void MakeLevelName(Gameplay& gameplay, GameObject* hud) {
    Engine::Text* label =
        W::Label(hud, "LevelName", "", {1, 1}, {-190, -250}, {300, 110}, 40, W::COCOA);
    label->alignment = Engine::TextAnchor::MiddleRight;
    label->lineSpacing = 0.9f;
    label->GetGameObject()->SetActive(Config::TuningRequested());
    gameplay.levelName = label;
}

/// The six dots of the box cycle on a soft pill near the bottom; faded in and out as a group.
void MakeBoxProgress(Gameplay& gameplay, GameObject* hud) {
    Engine::Image* backing = W::Panel(hud, "BoxProgress", "Sprites/pill", {0.5f, 0}, {0, 400},
                                      {760, 130}, Engine::Color(1, 1, 1, 0.85f));
    backing->raycastTarget = false;
    GameObject* panel = backing->GetGameObject();
    auto* group = panel->AddComponent<Engine::CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    gameplay.boxProgress = group;

    GameObject* dots = W::Fill(panel, "Dots")->GetGameObject();
    gameplay.boxProgressDots = dots->GetTransform();
    for (int i = 0; i < Gameplay::BOX_DOTS; ++i) {
        const float x = (static_cast<float>(i) - (Gameplay::BOX_DOTS - 1) * 0.5f) * DOT_SPACING;
        GameObject* dot = W::Rect(dots, "Dot", W::CENTRE, {x, 4}, {DOT, DOT})->GetGameObject();
        dot->SetName("Dot" + std::to_string(i));
        // Children in this order: to do, done, current. The current mark is a ring around
        // the dot, so that it frames the level both before and after its win.
        W::Disc(dot, DOT_MARKS[0], {0, 0}, DOT * 0.8f, TODO_GREY);
        GameObject* done = W::Disc(dot, DOT_MARKS[1], {0, 0}, DOT, W::MINT)->GetGameObject();
        W::Icon(done, "check", "Sprites/check", W::CENTRE, {0, 4}, {DOT * 0.6f, DOT * 0.6f});
        Engine::Image* ring =
            W::Icon(dot, DOT_MARKS[2], "Sprites/ring", W::CENTRE, {0, 2}, {DOT + 20, DOT + 20});
        ring->color = W::PINK;
    }
}

/// The key counter under the progress bar: three slots where the flying keys land.
void MakeKeyGroup(Gameplay& gameplay, GameObject* hud) {
    GameObject* keys = W::Rect(hud, "KeyGroup", {0.5f, 1}, {0, -UIProgress::TOP_OFFSET - 140},
                               {KeyGroup::SLOT_COUNT * SLOT_SPACING, SLOT})
                           ->GetGameObject();
    auto* group = keys->AddComponent<KeyGroup>();
    group->cam = gameplay.camera;
    for (int i = 0; i < KeyGroup::SLOT_COUNT; ++i) {
        const float x = static_cast<float>(i - 1) * SLOT_SPACING;
        GameObject* slot = W::Rect(keys, "Slot", W::CENTRE, {x, 0}, {SLOT, SLOT})->GetGameObject();
        slot->SetName("Slot" + std::to_string(i));
        W::Disc(slot, "back", {0, 0}, SLOT, Engine::Color(1, 1, 1, 0.8f));
        const glm::vec2 key{SLOT * 0.72f, SLOT * 0.72f};
        // One child per state, named after its trigger; a lit key glows on a butter disc.
        GameObject* collect =
            W::Disc(slot, SLOT_STATES[0], {0, 0}, SLOT * 0.86f, W::BUTTER)->GetGameObject();
        W::Icon(collect, "key", "Sprites/key", W::CENTRE, {0, 0}, key);
        W::Icon(slot, SLOT_STATES[1], "Sprites/key", W::CENTRE, {0, 0}, key);
        W::Icon(slot, SLOT_STATES[2], "Sprites/key", W::CENTRE, {0, 0}, key)->color = EMPTY_KEY;
        auto* animator = slot->AddComponent<TriggerAnimator>();
        animator->states.assign(std::begin(SLOT_STATES), std::end(SLOT_STATES));
        animator->SetTrigger("empty");
        group->keyArray.emplace_back(animator);
    }
    gameplay.keyGroup = group;
}

/// The offer under the decorated box: a pulsing upgrade button that plays a video, a quiet
/// decline link that appears late, and the continue button that replaces both once upgraded.
void MakeUpgradeOffer(Gameplay& gameplay, GameObject* hud) {
    GameObject* offer =
        W::Rect(hud, "UpgradeBox", {0.5f, 0}, {0, 330}, {900, 520})->GetGameObject();
    gameplay.upgradeBoxUI = offer;
    // Outlined: the question lies on the pale tablecloth.
    gameplay.upgradeTitle =
        W::Localize(W::OutlinedLabel(offer, "Title", "", {900, 110}, 64, {0, 210}),
                    "upgrade_your_box")
            ->GetTransform()
            ->GetParent()
            ->GetGameObject();
    Engine::Button* upgrade = W::TextButton(offer, "UpgradeButton", "upgrade_box", W::CENTRE,
                                            {0, 40}, {560, 170}, W::MINT);
    W::ButtonIcon(upgrade, "Video", "Sprites/next", 80);
    W::OnClick(upgrade, &gameplay, &Gameplay::UpgradeBox);
    gameplay.upgradeButton = upgrade->GetGameObject();
    Engine::Button* decline = W::TextButton(offer, "NoUpgrade", "no_thanks", W::CENTRE, {0, -160},
                                            {420, 110}, Engine::Color(0.84f, 0.76f, 0.70f, 1));
    W::OnClick(decline, &gameplay, &Gameplay::OpenBoxCollection);
    gameplay.noUpgrade = decline->GetGameObject();
    Engine::Button* next =
        W::TextButton(offer, "ContinueButton", "continue", W::CENTRE, {0, 40}, {560, 170}, W::PINK);
    W::OnClick(next, &gameplay, &Gameplay::OpenBoxCollection);
    gameplay.continueButton = next->GetGameObject();
    offer->SetActive(false);
}

/// The interface over the play: progress bar, level name, box progress, key counter, the first
/// levels' hints and the box-upgrade offer's objects. Nothing on it but the skip control catches
/// touches, so a tap anywhere else starts play.
GameObject* MakeHud(Gameplay& gameplay, GameObject* root) {
    GameObject* hud = CreateGameObject("Hud", root);
    hud->AddComponent<Engine::RectTransform>();
    hud->AddComponent<Engine::Canvas>()->sortOrder = ScreenLayers::SCENES;
    gameplay.uiProgress = UIProgress::Create(hud);
    MakeLevelName(gameplay, hud);
    MakeBoxProgress(gameplay, hud);
    MakeKeyGroup(gameplay, hud);
    gameplay.hints = LevelHints::Create(hud, &gameplay);
    MakeUpgradeOffer(gameplay, hud);
    return hud;
}

/// The skip control: a small video button on the left, below the home screen's buttons, shown once
/// the level has been lost; a watched video moves on to the next level.
void MakeSkip(GameplayScene& scene, GameObject* hud) {
    Engine::Button* skip =
        W::IconButton(hud, "Skip", "Sprites/video", {0, 1}, {110, -440}, 120, W::LILAC);
    W::Localize(W::Label(skip->GetGameObject(), "caption", "", {0.5f, 0}, {0, -30}, {240, 60}, 38,
                         W::COCOA),
                "skip_level");
    Engine::Ref<GameplayScene> ref(&scene);
    skip->onClick.AddListener([ref] {
        if (ref) {
            ref->Skip();
        }
    });
    W::SetShown(skip, false);
    scene.skipButton = skip;
}

void MakeWinFx(GameplaySceneBuilder::Stage& stage, GameObject* root) {
    GameObject* fx = CreateGameObject("WinFx", root);
    fx->GetTransform()->localPosition = {0, 4.5f, 0};
    fx->GetTransform()->SetLocalEulerAngles({-90, 0, 0});
    auto material = Engine::Resources::Load<Engine::Material>("Materials/Confetti");
    int seed = 7;
    for (const Engine::Color& color : CONFETTI) {
        auto* burst = CreateGameObject("Confetti", fx)->AddComponent<Engine::ParticleSystem>();
        burst->playOnAwake = false;
        burst->looping = false;
        burst->duration = 1.2f;
        burst->startLifetime = 2.5f;
        burst->startSpeed = 5;
        burst->startSize = 0.09f;
        burst->startColor = color;
        burst->gravityModifier = 0.35f;
        burst->rateOverTime = 60;
        burst->shapeAngle = 50;
        burst->shapeRadius = 1.5f;
        burst->maxParticles = 200;
        burst->seed = seed++;
        burst->material = material;
    }
    fx->SetActive(false);
    stage.winFx = fx;
}

}  // namespace

void GameplaySceneBuilder::Build(Engine::Scene&) {
    // One root: the scene manager adopts the screen controller's object and drops the rest.
    GameObject* root = CreateGameObject(SCENE_NAME);
    auto* scene = root->AddComponent<GameplayScene>();
    scene->aliveAfterClose = false;
    auto* gameplay = root->AddComponent<Gameplay>();
    scene->gameplay = gameplay;
    const Stage stage = BuildStage(root, gameplay->lightRotation);
    Wire(*gameplay, stage);
    gameplay->pastryBagHolder = stage.pastryBagHolder;
    scene->camera = stage.camera;
    MakeSkip(*scene, MakeHud(*gameplay, root));
}

void GameplaySceneBuilder::Wire(PlaySet& controller, const Stage& stage) {
    controller.camera = stage.camera;
    controller.cameraController = stage.cameraController;
    controller.light = stage.light;
    controller.table = stage.table;
    controller.pastryBag = stage.pastryBag;
    controller.winFx = stage.winFx;
}

GameplaySceneBuilder::Stage GameplaySceneBuilder::BuildStage(GameObject* root,
                                                             const glm::vec3& lightRotation) {
    Stage stage;
    MakeRig(stage, root);
    MakeLight(stage, root, lightRotation);
    MakeTable(stage, root);
    MakeBag(stage, root);
    MakeWinFx(stage, root);
    return stage;
}

void GameplaySceneBuilder::Register() {
    Engine::SceneRuntime::RegisterSceneBuilder(SCENE_NAME, Build);
}

}  // namespace Orvo
