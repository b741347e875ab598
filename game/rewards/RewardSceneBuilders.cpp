#include "game/rewards/RewardSceneBuilders.h"

#include <string>
#include <utility>

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/navigation/SceneID.h"
#include "game/navigation/ScreenLayers.h"
#include "game/navigation/ScreenWidgets.h"
#include "game/rewards/BoxCollection.h"
#include "game/rewards/GiftScene.h"

namespace Orvo {

namespace {

using Engine::CreateGameObject;
using Engine::GameObject;
using W = ScreenWidgets;

const Engine::Color BACKGROUND{1.0f, 0.91f, 0.86f, 1};
/// The props are seen straight on, so that the gems' flight to the counter is a plane move.
constexpr glm::vec3 EYE{0, 1.05f, -4};
/// Depth of the dark backdrop and the gems' holder in front of it.
constexpr float DARK_Z = -1.2f;
constexpr float GEMS_Z = DARK_Z - 1;

/// A copy of the prefab at `path` under `parent` at `position`; nullptr when it is missing.
GameObject* Prop(GameObject* parent, const char* path, const glm::vec3& position) {
    std::shared_ptr<Engine::Prefab> prefab = Engine::Resources::LoadPrefab(path);
    if (!prefab) {
        return nullptr;  // Resources has logged it; the scene goes on without the prop
    }
    GameObject* copy = Engine::Instantiate(*prefab->Root(), parent);
    copy->GetTransform()->localPosition = position;
    return copy;
}

/// A camera looking along +z from EYE and a warm light from the upper left.
Engine::Camera* MakeView(GameObject* root) {
    GameObject* eye = CreateGameObject("Camera", root);
    eye->GetTransform()->localPosition = EYE;
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->fieldOfView = 50;
    camera->nearClipPlane = 0.1f;
    camera->farClipPlane = 40;
    camera->backgroundColor = BACKGROUND;
    GameObject* lamp = CreateGameObject("Light", root);
    lamp->GetTransform()->SetLocalEulerAngles({40, -25, 0});
    auto* light = lamp->AddComponent<Engine::Light>();
    light->color = {1, 0.96f, 0.9f, 1};
    light->intensity = 0.85f;
    light->ambientColor = {0.5f, 0.46f, 0.47f, 1};
    return camera;
}

/// An empty holder switched off until its reward shows.
Engine::Transform* Holder(GameObject* root, const char* name, const glm::vec3& position) {
    GameObject* holder = CreateGameObject(name, root);
    holder->GetTransform()->localPosition = position;
    holder->SetActive(false);
    return holder->GetTransform();
}

/// An inactive copy of the gem, the template of the flying coins.
GameObject* GemTemplate(GameObject* root) {
    GameObject* gem = Prop(root, "Rewards/Gem", {0, -20, 0});
    if (gem) {
        gem->SetActive(false);
    }
    return gem;
}

GameObject* Canvas(GameObject* root) {
    GameObject* canvas = CreateGameObject("Interface", root);
    canvas->AddComponent<Engine::RectTransform>();
    canvas->AddComponent<Engine::Canvas>()->sortOrder = ScreenLayers::SCENES;
    return canvas;
}

void BuildBoxCollection(Engine::Scene&) {
    GameObject* root = CreateGameObject("BoxCollection");
    auto* screen = root->AddComponent<BoxCollection>();
    screen->aliveAfterClose = false;
    screen->camera = MakeView(root);
    if (GameObject* unit = Prop(root, "Rewards/Shelf", {0, 0.45f, 0})) {
        screen->animator = unit->GetComponent<Engine::Animator>();
        for (size_t i = 0; i < BoxCollection::SET_SIZE; ++i) {
            GameObject* place = unit->Find("Place" + std::to_string(i));
            screen->shelves.emplace_back(place ? place->GetTransform() : nullptr);
        }
    }
    if (GameObject* dark = Prop(root, "Rewards/Dark", {EYE.x, EYE.y, DARK_Z})) {
        dark->GetTransform()->localScale = glm::vec3(8);
        dark->SetActive(false);
        screen->dark = dark->GetComponent<Engine::MeshRenderer>();
    }
    if (GameObject* shine = Prop(root, "Rewards/Shine", {EYE.x, EYE.y, DARK_Z - 0.1f})) {
        shine->GetTransform()->localScale = glm::vec3(2.2f);
        shine->SetActive(false);
        screen->shine = shine->GetComponent<Engine::MeshRenderer>();
    }
    using Slot = std::pair<Engine::Ref<GameObject>*, const char*>;
    for (auto [fx, name] : {Slot{&screen->boxFx, "BoxFx"}, Slot{&screen->rewardFx, "RewardFx"}}) {
        if (GameObject* effect = Prop(root, "BoxFx", {EYE.x, EYE.y, GEMS_Z})) {
            effect->SetName(name);
            effect->GetTransform()->SetLocalEulerAngles({-90, 0, 0});
            *fx = effect;
        }
    }
    screen->gem = GemTemplate(root);
    screen->gemReward = Holder(root, "GemReward", {EYE.x, EYE.y, GEMS_Z});
    screen->penReward = Holder(root, "PenReward", {EYE.x, EYE.y - 0.25f, DARK_Z - 0.6f});

    GameObject* ui = Canvas(root);
    Engine::Button* next =
        W::TextButton(ui, "NextButton", "NEXT", {0.5f, 0}, {0, 260}, {520, 170}, W::PINK);
    W::OnClick(next, screen, &BoxCollection::Close);
    screen->nextButton = next->GetGameObject();
    W::ShadowLabel(ui, "Title", "MY BOXES", {800, 130}, 84, {0, 700});
}

void BuildGift(Engine::Scene&) {
    GameObject* root = CreateGameObject("Gift");
    auto* screen = root->AddComponent<GiftScene>();
    screen->aliveAfterClose = false;
    screen->cam = MakeView(root);
    if (GameObject* box = Prop(root, "Rewards/GiftBox", {0, 0.55f, 0})) {
        box->GetTransform()->SetLocalEulerAngles({0, 30, 0});
        screen->giftBox = box->GetTransform();
    }
    if (GameObject* fx = Prop(root, "BoxFx", {0, 1, -0.6f})) {
        fx->SetName("OpenFx");
        fx->GetTransform()->SetLocalEulerAngles({-90, 0, 0});
        screen->openFx = fx;
    }
    screen->gem = GemTemplate(root);
    screen->gemReward = Holder(root, "GemReward", {EYE.x, EYE.y, GEMS_Z});

    GameObject* ui = Canvas(root);
    Engine::Text* caption =
        W::ShadowLabel(ui, "GiftText", "A GIFT FOR YOU!", {900, 140}, 84, {0, 640});
    screen->giftText = caption->GetTransform()->GetParent();
    Engine::Button* open =
        W::TextButton(ui, "OpenButton", "OPEN", {0.5f, 0}, {0, 470}, {560, 180}, W::MINT);
    W::Icon(open->GetGameObject(), "Video", "Sprites/next", {0, 0.5f}, {80, 0}, {80, 80});
    W::OnClick(open, screen, &GiftScene::Open);
    screen->openButton = open->GetTransform();
    Engine::Button* next = W::TextButton(ui, "NextButton", "NO, THANKS", {0.5f, 0}, {0, 250},
                                         {420, 120}, Engine::Color(0.84f, 0.76f, 0.70f, 1));
    W::OnClick(next, screen, &GiftScene::Close);
    screen->nextButton = next->GetTransform();
}

}  // namespace

void RegisterRewardSceneBuilders() {
    Engine::SceneRuntime::RegisterSceneBuilder(SceneNames::GetSceneName(SceneID::BoxCollection),
                                               BuildBoxCollection);
    Engine::SceneRuntime::RegisterSceneBuilder(SceneNames::GetSceneName(SceneID::Gift), BuildGift);
}

}  // namespace Orvo
