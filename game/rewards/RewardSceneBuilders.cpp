/*
 * Builds the box collection and gift screens in code and registers the builders of these two, the
 * chest room and the shop by scene name. Each builder here makes a root with its screen component,
 * places props and holders through RewardStage, then lays the interface over them and stores what
 * the screen will drive in its fields. Props that fail to load leave their fields empty, and the
 * build goes on.
 */
#include "game/rewards/RewardSceneBuilders.h"

#include <string>
#include <utility>

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/navigation/SceneID.h"
#include "game/rewards/BoxCollection.h"
#include "game/rewards/ChestRoomSceneBuilder.h"
#include "game/rewards/GiftScene.h"
#include "game/rewards/RewardStage.h"
#include "game/rewards/ShopSceneBuilder.h"
#include "game/widgets/ScreenWidgets.h"

namespace Orvo {

namespace {

using Engine::CreateGameObject;
using Engine::GameObject;
using W = ScreenWidgets;
using Stage = RewardStage;
// Short names for the stage's depths. The camera stands at z -4 and looks along +z, so a smaller z
// is nearer to the viewer: the gems at -2.2 float in front of the dark backdrop at -1.2.
constexpr glm::vec3 EYE = Stage::EYE;
constexpr float DARK_Z = Stage::DARK_Z;
constexpr float GEMS_Z = Stage::GEMS_Z;
/// Far enough back that the unit with its doors open stands whole in view.
constexpr glm::vec3 SHELF_AT{0, 0.25f, 3};

void BuildBoxCollection(Engine::Scene&) {
    GameObject* root = CreateGameObject("BoxCollection");
    auto* screen = root->AddComponent<BoxCollection>();
    screen->aliveAfterClose = false;
    screen->camera = Stage::MakeView(root);
    // Without the shelf unit the screen cannot go on, and it says so itself.
    const bool shelf = Engine::Resources::Exists(Stage::SHELF, ".json");
    // The existence check comes first, so a missing shelf never reaches the prefab load; `unit` is
    // then null and both the animator and the shelves stay unset.
    if (GameObject* unit = shelf ? Stage::Prop(root, Stage::SHELF, SHELF_AT) : nullptr) {
        screen->animator = unit->GetComponent<Engine::Animator>();
        for (size_t i = 0; i < BoxCollection::SET_SIZE; ++i) {
            GameObject* place = unit->Find(BoxCollection::ShelfPlace(i));
            // A place that is not found still adds an empty entry, which keeps index i of
            // `shelves` on the i-th place of the set.
            screen->shelves.emplace_back(place ? place->GetTransform() : nullptr);
        }
    }
    if (GameObject* dark = Stage::Prop(root, Stage::DARK, {EYE.x, EYE.y, DARK_Z})) {
        // Enlarged to serve as a backdrop behind the reward, and switched off until the screen
        // needs it.
        dark->GetTransform()->localScale = glm::vec3(8);
        dark->SetActive(false);
        screen->dark = dark->GetComponent<Engine::MeshRenderer>();
    }
    // Lies 0.1 nearer to the camera than the dark backdrop, at z -1.3, so that the backdrop does
    // not hide it.
    if (GameObject* shine = Stage::Prop(root, Stage::SHINE, {EYE.x, EYE.y, DARK_Z - 0.1f})) {
        shine->GetTransform()->localScale = glm::vec3(2.2f);
        shine->SetActive(false);
        screen->shine = shine->GetComponent<Engine::MeshRenderer>();
    }
    using Slot = std::pair<Engine::Ref<GameObject>*, const char*>;
    // Each slot pairs the field to fill with an object name. Both effects are copies of the same
    // prefab, and the new names tell them apart in the scene.
    for (auto [fx, name] : {Slot{&screen->boxFx, "BoxFx"}, Slot{&screen->rewardFx, "RewardFx"}}) {
        if (GameObject* effect = Stage::Prop(root, "BoxFx", {EYE.x, EYE.y, GEMS_Z})) {
            effect->SetName(name);
            // Turns the effect's +z axis to point up.
            effect->GetTransform()->SetLocalEulerAngles({-90, 0, 0});
            *fx = effect;
        }
    }
    screen->gem = Stage::GemTemplate(root);
    screen->gemReward = Stage::Holder(root, "GemReward", {EYE.x, EYE.y, GEMS_Z});
    // At z -1.8 the holder stands between the shine at -1.3 and the gems at -2.2, and a little
    // below eye height.
    screen->penReward = Stage::Holder(root, "PenReward", {EYE.x, EYE.y - 0.25f, DARK_Z - 0.6f});

    GameObject* ui = Stage::Canvas(root);
    Engine::Button* next =
        W::TextButton(ui, "NextButton", "next", {0.5f, 0}, {0, 260}, {520, 170}, W::PINK);
    W::OnClick(next, screen, &BoxCollection::Close);
    screen->nextButton = next->GetGameObject();
    // The label call returns the text, while the field needs the text's parent, so that showing or
    // hiding the title takes the whole label with it.
    screen->title =
        W::Localize(W::OutlinedLabel(ui, "Title", "", {800, 130}, 84, {0, 700}), "my_boxes")
            ->GetTransform()
            ->GetParent()
            ->GetGameObject();
    screen->prize = W::OutlinedLabel(ui, "Prize", "", {900, 140}, 84, {0, 640});
    // Hidden through the parent for the same reason; the prize has no words until one is won.
    screen->prize->GetTransform()->GetParent()->GetGameObject()->SetActive(false);
}

void BuildGift(Engine::Scene&) {
    GameObject* root = CreateGameObject("Gift");
    auto* screen = root->AddComponent<GiftScene>();
    screen->aliveAfterClose = false;
    screen->cam = Stage::MakeView(root);
    // The box is optional: GiftScene tests its field before each use, so the gift can still be
    // opened without it.
    if (GameObject* box = Stage::Prop(root, Stage::GIFT_BOX, {0, 0.55f, 0})) {
        box->GetTransform()->SetLocalEulerAngles({0, 30, 0});
        screen->giftBox = box->GetTransform();
    }
    if (GameObject* fx = Stage::Prop(root, "BoxFx", {0, 1, -0.6f})) {
        fx->SetName("OpenFx");
        fx->GetTransform()->SetLocalEulerAngles({-90, 0, 0});
        screen->openFx = fx;
    }
    screen->gem = Stage::GemTemplate(root);
    // Shares its place with the box collection's gem holder, 1.8 units in front of the camera, the
    // depth from which GiftScene works out the counter's point.
    screen->gemReward = Stage::Holder(root, "GemReward", {EYE.x, EYE.y, GEMS_Z});

    GameObject* ui = Stage::Canvas(root);
    Engine::Text* caption =
        W::Localize(W::OutlinedLabel(ui, "GiftText", "", {900, 140}, 84, {0, 640}), "gift");
    // The parent is what pops up and shrinks, while the caption itself is kept for changing the
    // words to the prize.
    screen->giftText = caption->GetTransform()->GetParent();
    screen->giftCaption = caption;
    Engine::Button* open =
        W::TextButton(ui, "OpenButton", "open", {0.5f, 0}, {0, 470}, {560, 180}, W::MINT);
    W::ButtonIcon(open, "Video", "Sprites/next", 80);
    W::OnClick(open, screen, &GiftScene::Open);
    screen->openButton = open->GetTransform();
    Engine::Button* next = W::TextButton(ui, "NextButton", "no_thanks", {0.5f, 0}, {0, 250},
                                         {420, 120}, Engine::Color(0.84f, 0.76f, 0.70f, 1));
    W::OnClick(next, screen, &GiftScene::Close);
    screen->nextButton = next->GetTransform();
}

}  // namespace

// Must run before one of these scenes is opened by name. The names come from SceneNames, so the
// registration follows the same table as the scene ids.
void RegisterRewardSceneBuilders() {
    Engine::SceneRuntime::RegisterSceneBuilder(SceneNames::GetSceneName(SceneID::BoxCollection),
                                               BuildBoxCollection);
    Engine::SceneRuntime::RegisterSceneBuilder(SceneNames::GetSceneName(SceneID::Gift), BuildGift);
    Engine::SceneRuntime::RegisterSceneBuilder(SceneNames::GetSceneName(SceneID::ChestRoom),
                                               ChestRoomSceneBuilder::Build);
    Engine::SceneRuntime::RegisterSceneBuilder(SceneNames::GetSceneName(SceneID::Shop),
                                               ShopSceneBuilder::Build);
}

}  // namespace Orvo
