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
#include "game/gameplay/CameraController.h"
#include "game/gameplay/Gameplay.h"
#include "game/gameplay/KeyGroup.h"
#include "game/gameplay/LevelLabel.h"
#include "game/gameplay/ProgressBar.h"
#include "game/gameplay/TriggerAnimator.h"
#include "game/presentation/ShadowCaster.h"
#include "game/screens/GameplayScene.h"
#include "game/tools/PastryBag.h"

namespace Orvo {

namespace {

using Engine::CreateGameObject;
using Engine::GameObject;

constexpr const char* DOT_MARKS[3] = {"Todo", "Done", "Current"};
constexpr const char* SLOT_STATES[3] = {"collect", "has_key", "empty"};
/// Confetti colours: strawberry, lemon, mint, sky.
constexpr Engine::Color CONFETTI[4] = {{0.96f, 0.42f, 0.58f, 1},
                                       {1.0f, 0.86f, 0.35f, 1},
                                       {0.49f, 0.86f, 0.66f, 1},
                                       {0.45f, 0.72f, 0.98f, 1}};

GameObject* MakeRig(Gameplay& gameplay, GameObject* root) {
    GameObject* rig = CreateGameObject("CameraRig", root);
    rig->GetTransform()->localPosition = {0, 4, -6};
    gameplay.cameraController = rig->AddComponent<CameraController>();
    GameObject* cameraObject = CreateGameObject("Camera", rig);
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->fieldOfView = 50;
    camera->nearClipPlane = 0.1f;
    camera->farClipPlane = 60;
    gameplay.camera = camera;
    return rig;
}

void MakeLight(Gameplay& gameplay, GameObject* root) {
    GameObject* lightObject = CreateGameObject("Light", root);
    lightObject->GetTransform()->SetLocalEulerAngles(gameplay.lightRotation);
    auto* light = lightObject->AddComponent<Engine::Light>();
    light->color = {1, 0.96f, 0.9f, 1};
    light->intensity = 0.82f;
    light->ambientColor = {0.44f, 0.41f, 0.42f, 1};
    gameplay.light = light;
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

void MakeTable(Gameplay& gameplay, GameObject* root) {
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
    gameplay.table = renderer;
}

void MakeBag(Gameplay& gameplay, GameObject* root) {
    GameObject* holder = CreateGameObject("PastryBagHolder", root);
    gameplay.pastryBagHolder = holder->GetTransform();
    std::shared_ptr<Engine::Prefab> templ = Engine::Resources::LoadPrefab("PastryBag");
    if (!templ) {
        return;  // Resources has logged it; the level plays without a visible bag
    }
    GameObject* bag = Engine::Instantiate(*templ->Root(), holder);
    bag->GetTransform()->localPosition = {0, 3, -2};
    gameplay.pastryBag = bag->GetComponent<PastryBag>();
}

void MakeHud(Gameplay& gameplay, GameObject* root) {
    GameObject* hud = CreateGameObject("Hud", root);
    gameplay.uiProgress = CreateGameObject("ProgressBar", hud)->AddComponent<ProgressBar>();
    gameplay.levelName = CreateGameObject("LevelName", hud)->AddComponent<LevelLabel>();

    GameObject* panel = CreateGameObject("BoxProgress", hud);
    gameplay.boxProgress = panel;
    GameObject* dots = CreateGameObject("Dots", panel);
    gameplay.boxProgressDots = dots->GetTransform();
    for (int i = 0; i < Gameplay::BOX_DOTS; ++i) {
        GameObject* dot = CreateGameObject("Dot" + std::to_string(i), dots);
        for (const char* mark : DOT_MARKS) {
            CreateGameObject(mark, dot);
        }
    }

    GameObject* keys = CreateGameObject("KeyGroup", hud);
    auto* group = keys->AddComponent<KeyGroup>();
    group->cam = gameplay.camera;
    for (int i = 0; i < KeyGroup::SLOT_COUNT; ++i) {
        GameObject* slot = CreateGameObject("Slot" + std::to_string(i), keys);
        // Screen pixels of a 1080 × 1920 layout, top centre.
        slot->GetTransform()->localPosition = {420.0f + 120.0f * static_cast<float>(i), 1780, 0};
        for (const char* state : SLOT_STATES) {
            CreateGameObject(state, slot);
        }
        auto* animator = slot->AddComponent<TriggerAnimator>();
        animator->states.assign(std::begin(SLOT_STATES), std::end(SLOT_STATES));
        group->keyArray.emplace_back(animator);
    }
    gameplay.keyGroup = group;

    GameObject* upgrade = CreateGameObject("UpgradeBox", hud);
    gameplay.upgradeBoxUI = upgrade;
    gameplay.upgradeButton = CreateGameObject("UpgradeButton", upgrade);
    gameplay.noUpgrade = CreateGameObject("NoUpgrade", upgrade);
    gameplay.continueButton = CreateGameObject("ContinueButton", upgrade);
}

void MakeWinFx(Gameplay& gameplay, GameObject* root) {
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
    gameplay.winFx = fx;
}

}  // namespace

void GameplaySceneBuilder::Build(Engine::Scene&) {
    // One root: the scene manager adopts the screen controller's object and drops the rest.
    GameObject* root = CreateGameObject(SCENE_NAME);
    auto* scene = root->AddComponent<GameplayScene>();
    scene->aliveAfterClose = false;
    auto* gameplay = root->AddComponent<Gameplay>();
    scene->gameplay = gameplay;
    MakeRig(*gameplay, root);
    scene->camera = gameplay->GetCamera();
    MakeLight(*gameplay, root);
    MakeTable(*gameplay, root);
    MakeBag(*gameplay, root);
    MakeHud(*gameplay, root);
    MakeWinFx(*gameplay, root);
}

void GameplaySceneBuilder::Register() {
    Engine::SceneRuntime::RegisterSceneBuilder(SCENE_NAME, Build);
}

}  // namespace Orvo
