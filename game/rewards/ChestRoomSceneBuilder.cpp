/*
 * Builds the chest room in code and hands its parts to UIChestRoom, which gets references to the
 * groups, pictures, keys and chests it is to switch. Build makes the camera view first, because
 * the bursts are placed in the world from its field of view, then the canvas with the best prize,
 * the chest grid and the controls. Taps on a chest go to its ChestItemView, taps on the lower
 * buttons straight to the room.
 */
#include "game/rewards/ChestRoomSceneBuilder.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/rewards/ChestItemView.h"
#include "game/rewards/RewardStage.h"
#include "game/rewards/UIChestRoom.h"
#include "game/widgets/ScreenWidgets.h"

namespace Orvo {

namespace {

using Engine::GameObject;
using W = ScreenWidgets;
using Stage = RewardStage;

/// Half the reference screen's height, in canvas units.
constexpr float HALF_HEIGHT = 960;
/// How far in front of the eye the bursts play, behind the interface.
constexpr float BURST_DEPTH = 3;
// Three columns take 2 * 330 + 290 = 950 of the 1080 units across, with 40 between tiles.
constexpr float CHEST_SIZE = 290;
constexpr float CHEST_STEP = 330;
constexpr float GRID_Y = -40;
/// The best prize's glow, in tiles.
constexpr float GLOW = 1.6f;

/// The world point seen behind canvas point `at` (from the middle of a 1080 x 1920 screen).
glm::vec3 BehindCanvas(glm::vec2 at, float fieldOfView) {
    // Half the height seen at BURST_DEPTH. At 60 degrees it is 3 * tan 30 = 1.73, so canvas y 600
    // becomes 600 / 960 * 1.73 = 1.08 above the eye. x is divided by the half height too, as both
    // axes share one scale.
    const float half = BURST_DEPTH * std::tan(glm::radians(fieldOfView) * 0.5f);
    return Stage::EYE +
           glm::vec3(at.x / HALF_HEIGHT * half, at.y / HALF_HEIGHT * half, BURST_DEPTH);
}

// Returns null when the effect cannot be made, which leaves the room or chest without that burst.
GameObject* Burst(GameObject* root, const char* name, glm::vec3 at) {
    GameObject* fx = Stage::Prop(root, "BoxFx", at);
    if (fx) {
        fx->SetName(name);
        fx->GetTransform()->SetLocalEulerAngles({-90, 0, 0});
    }
    return fx;
}

ChestItemView* Chest(GameObject* grid, GameObject* glows, GameObject* root, int index,
                     float fieldOfView) {
    // Fills rows from the top left: index 0 lands at (-330, 290), 4 at (0, -40) and 8 at (330,
    // -370).
    const glm::vec2 at{CHEST_STEP * static_cast<float>(index % 3 - 1),
                       GRID_Y - CHEST_STEP * static_cast<float>(index / 3 - 1)};
    const std::string name = "Chest" + std::to_string(index);
    Engine::Image* tile = W::Panel(grid, name.c_str(), "Sprites/panel", W::CENTRE, at,
                                   {CHEST_SIZE, CHEST_SIZE}, {1, 1, 1, 0.55f});
    GameObject* go = tile->GetGameObject();
    go->AddComponent<Engine::Button>()->targetGraphic = tile;
    auto* chest = go->AddComponent<ChestItemView>();
    W::OnClick(go->GetComponent<Engine::Button>(), chest, &ChestItemView::Open);

    // The glow lies behind the tiles, rays out round the best prize's tile.
    Engine::Image* shine = W::Icon(glows, (name + "Best").c_str(), "Sprites/Rewards/shine",
                                   W::CENTRE, at, {CHEST_SIZE * GLOW, CHEST_SIZE * GLOW});
    shine->color = W::BUTTER;  // warm enough to show on the pale room
    chest->bestGroup = shine->GetGameObject();
    chest->bestGroup->SetActive(false);
    const glm::vec2 inside{CHEST_SIZE - 40, CHEST_SIZE - 40};
    chest->DefaultGO =
        W::Icon(go, "Closed", "Sprites/Rewards/chest_closed", W::CENTRE, {0, 0}, inside)
            ->GetGameObject();
    // The prize's name and the skin picture become children of this object, so they stay hidden
    // with it until OpenEffect shows it.
    GameObject* open =
        W::Icon(go, "Opened", "Sprites/Rewards/chest_open", W::CENTRE, {0, 0}, inside)
            ->GetGameObject();
    open->SetActive(false);
    chest->OpenedGO = open;
    chest->prizeText = W::OutlinedLabel(open, "Prize", "", {280, 96}, 44, {0, -92});
    chest->skinImage =
        W::Icon(open, "Skin", "Sprites/Rewards/skin_locked", W::CENTRE, {0, 85}, {140, 140});
    chest->skinImage->GetGameObject()->SetActive(false);
    // The burst hangs under the root, not the canvas, at the world point behind this tile.
    chest->particle = Burst(root, (name + "Fx").c_str(), BehindCanvas(at, fieldOfView));
    return chest;
}

void BestReward(GameObject* ui, UIChestRoom* room) {
    GameObject* top = W::Rect(ui, "Best", {0.5f, 1}, {0, -330}, {420, 420})->GetGameObject();
    W::Icon(top, "Frame", "Sprites/Rewards/best_frame", W::CENTRE, {0, 0}, {420, 420});
    W::Localize(W::OutlinedLabel(top, "Caption", "", {340, 60}, 46, {0, -150}), "best_prize");
    // The pictures stay between the star badge on the frame's top and the prize's name.
    GameObject* coin = W::Rect(top, "BestCoin", W::CENTRE, {0, 0}, {300, 300})->GetGameObject();
    // The pile spans y -40 to 90, between the prize text ending at -45 and the badge starting at
    // 95. The skin picture below takes the same place; neither is hidden here.
    W::Icon(coin, "Pile", "Sprites/Rewards/coin_pile", W::CENTRE, {0, 25}, {130, 130});
    room->bestCoin = coin;
    room->bestSkin =
        W::Icon(top, "BestSkin", "Sprites/Rewards/skin_locked", W::CENTRE, {0, 25}, {130, 130});
    room->prizeText = W::OutlinedLabel(top, "Prize", "", {300, 80}, 42, {0, -85});
    W::Icon(top, "Badge", "Sprites/star", W::CENTRE, {0, 150}, {110, 110});
}

// Makes three groups that overlap at the foot of the screen: keys, video offer and close button.
// None is hidden here; the room gets a reference to each.
void Controls(GameObject* ui, UIChestRoom* room) {
    GameObject* keys = W::Rect(ui, "Keys", {0.5f, 0}, {0, 230}, {520, 170})->GetGameObject();
    for (int i = 0; i < UIChestRoom::KEYS_PER_VISIT; ++i) {
        // Slots stand at -170, 0 and 170; the i - 1 centres the row for three keys. The disc is
        // not handed to the room, so an empty slot remains when its key is hidden.
        const glm::vec2 at{170.0f * static_cast<float>(i - 1), 0};
        W::Disc(keys, "Slot", at, 150, {1, 1, 1, 0.6f});
        const std::string name = "Key" + std::to_string(i);
        room->keyArray.emplace_back(
            W::Icon(keys, name.c_str(), "Sprites/key", W::CENTRE, at, {120, 120})->GetGameObject());
    }
    room->keyGroup = keys;

    GameObject* offer = W::Rect(ui, "WatchAds", {0.5f, 0}, {0, 260}, {700, 380})->GetGameObject();
    Engine::Button* watch =
        W::TextButton(offer, "GetKeys", "", W::CENTRE, {0, 60}, {600, 170}, W::MINT);
    // The button is made without a caption, because this text needs the number of keys filled in.
    W::Localize(W::CaptionOf(watch), "get_more_keys", std::to_string(UIChestRoom::KEYS_PER_VISIT));
    W::ButtonIcon(watch, "Video", "Sprites/video", 90);
    W::ButtonIcon(watch, "Key", "Sprites/key", 90, true);
    W::OnClick(watch, room, &UIChestRoom::GetKey);
    Engine::Button* skip = W::TextButton(offer, "NoThanks", "no_thanks", W::CENTRE, {0, -110},
                                         {380, 110}, {0.84f, 0.76f, 0.70f, 1});
    W::OnClick(skip, room, &UIChestRoom::Close);
    room->watchAdsGroup = offer;

    GameObject* close = W::Rect(ui, "Close", {0.5f, 0}, {0, 230}, {560, 180})->GetGameObject();
    Engine::Button* next =
        W::TextButton(close, "Continue", "continue", W::CENTRE, {0, 0}, {520, 170}, W::PINK);
    W::ButtonIcon(next, "Icon", "Sprites/close", 70, true);
    W::OnClick(next, room, &UIChestRoom::Close);
    room->closeGroup = close;
}

}  // namespace

void ChestRoomSceneBuilder::Build(Engine::Scene&) {
    GameObject* root = Engine::CreateGameObject("ChestRoom");
    auto* room = root->AddComponent<UIChestRoom>();
    room->aliveAfterClose = false;
    const Engine::Camera* camera = Stage::MakeView(root);
    // Height 600 lies close to the best prize, whose centre is 330 below the top edge, at 960 -
    // 330 = 630.
    room->confetti = Burst(root, "Confetti", BehindCanvas({0, 600}, camera->fieldOfView));

    GameObject* ui = Stage::Canvas(root);
    BestReward(ui, room);
    GameObject* grid = W::Rect(ui, "Chests", W::CENTRE, {0, 0}, {1080, 1080})->GetGameObject();
    // Made before the tiles so that the glows lie under them: a glow is 290 * 1.6 = 464 wide and
    // reaches 232 from its centre, while the next tile begins at 330 - 145 = 185.
    GameObject* glows = W::Fill(grid, "Glows")->GetGameObject();
    for (int i = 0; i < UIChestRoom::CHEST_COUNT; ++i) {
        room->chestArray.emplace_back(Chest(grid, glows, root, i, camera->fieldOfView));
    }
    Controls(ui, room);
}

}  // namespace Orvo
