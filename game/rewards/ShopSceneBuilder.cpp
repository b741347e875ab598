/*
 * Builds the skin shop in code: a preview picture at the top, a sideways scroll of tiles with page
 * dots, and the buttons below. A separate sample scene, seen by its own camera, is drawn into a
 * texture that the preview picture shows. Build keeps the root switched off while the helpers fill
 * the fields of UIShop. BuildTiles has to run before BuildSample, which hands the shared burst to
 * the tiles already made.
 */
#include "game/rewards/ShopSceneBuilder.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/decoration/CakeSurface.h"
#include "game/decoration/Layers.h"
#include "game/rewards/CharacterItemView.h"
#include "game/rewards/RewardStage.h"
#include "game/rewards/UIShop.h"
#include "game/tools/BrushTip.h"
#include "game/tools/PastryBag.h"
#include "game/tools/ShopManager.h"
#include "game/widgets/ScreenWidgets.h"

namespace Orvo {

namespace {

using Engine::GameObject;
using W = ScreenWidgets;
using Stage = RewardStage;

// Anchors as fractions of the parent, with y counted upwards: the top left corner and the middle
// of the left edge.
constexpr glm::vec2 TOP_LEFT{0, 1};
constexpr glm::vec2 LEFT{0, 0.5f};
constexpr glm::vec2 TILE_SIZE{310, 400};
constexpr glm::vec2 PREVIEW_SIZE{960, 700};
constexpr float PREVIEW_Y = 300;
constexpr float SCROLL_Y = -330;
constexpr Engine::Color CREAM{1.0f, 0.95f, 0.9f, 1};
constexpr Engine::Color SKIN_BACKDROP{1.0f, 0.93f, 0.95f, 1};
constexpr Engine::Color TILE_INK{0.98f, 0.55f, 0.66f, 1};

GameObject* Go(Engine::Component* c) {
    return c->GetGameObject();
}

// A layer belongs to a single object, so the whole tree is walked; setting only the root would
// leave its children on their old layer.
void SetLayerDeep(GameObject* go, int layer) {
    go->SetLayer(layer);
    for (int i = 0; i < go->GetTransform()->GetChildCount(); ++i) {
        SetLayerDeep(go->GetTransform()->GetChild(i)->GetGameObject(), layer);
    }
}

/// The sample surface, its bag, the burst every tile plays on an equip and the camera that
/// draws them into the panel's picture.
void BuildSample(GameObject* root, UIShop& shop, Engine::RawImage& picture) {
    // Set aside along x, away from the rest of the scene.
    GameObject* sample = Stage::Prop(root, "Shop/Sample", {ShopSceneBuilder::SAMPLE_X, 0, 0});
    if (!sample) {
        return;  // Resources has logged it; the shop works without its sample
    }
    shop.surface = sample->GetComponentInChildren<CakeSurface>(true);
    if (GameObject* tip = sample->Find("Tools/Tip_round")) {
        shop.previewTip = tip->GetComponent<BrushTip>();
    }
    if (GameObject* bag = Stage::Prop(sample, "PastryBag", {0, 3, -2})) {
        shop.pastryBag = bag->GetComponent<PastryBag>();
    }
    if (GameObject* burst = Stage::Prop(sample, "BoxFx", {0, 0.8f, 0})) {
        burst->GetTransform()->SetLocalEulerAngles({-90, 0, 0});
        // The sample camera draws only this layer, so a burst left on another one would not appear
        // in the preview.
        SetLayerDeep(burst, Layers::BrushPreview);
        // All tiles share one burst, as only the sample shows it. The tiles must exist by now, or
        // none would get it.
        for (const Engine::Ref<ShopItemView>& tile : shop.characterItems) {
            tile->particle = burst;
        }
    }
    GameObject* eye = Engine::CreateGameObject("SampleCamera", sample);
    eye->GetTransform()->localPosition = {0, 3.1f, -3.2f};
    eye->GetTransform()->SetLocalEulerAngles({42, 0, 0});
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->fieldOfView = 40;
    // The mask has one bit per layer, and this sets just the bit of BrushPreview.
    camera->cullingMask = 1 << Layers::BrushPreview;
    camera->backgroundColor = CREAM;
    // As large as the picture on the interface, 960 x 700, so the image keeps its proportions.
    // Camera and picture share the texture.
    camera->targetTexture = std::make_shared<Engine::RenderTexture>(
        static_cast<int>(PREVIEW_SIZE.x), static_cast<int>(PREVIEW_SIZE.y), 24,
        Engine::TextureFormat::RGBA8);
    picture.SetTexture(camera->targetTexture);
}

/// One tile: the card, the flipping panel with the picture, the locked look, the mark of the
/// skin in use and the select button.
CharacterItemView* BuildTile(GameObject* content, int index) {
    const int page = index / ShopSceneBuilder::TILES_PER_PAGE;
    const int column = index % ShopSceneBuilder::TILES_PER_PAGE;
    // Counted from the left edge of the content. Column 1 sits in the middle of its page, column 0
    // one pitch to its left; the first page's column 1 is at half of PAGE_WIDTH.
    const float x = page * UIShop::PAGE_WIDTH + UIShop::PAGE_WIDTH / 2 +
                    (column - 1) * ShopSceneBuilder::TILE_PITCH;
    GameObject* go =
        W::Rect(content, ("Tile" + std::to_string(index)).c_str(), LEFT, {x, 0}, TILE_SIZE)
            ->GetGameObject();
    auto* tile = go->AddComponent<CharacterItemView>();
    GameObject* panel = W::Fill(go, "Panel")->GetGameObject();
    // The card, pictures and button are children of this panel, so the flip after an equip turns
    // them together while the tile keeps its place.
    tile->panel = panel->GetTransform();
    W::Panel(panel, "Card", "Sprites/panel", W::CENTRE, {0, 0}, TILE_SIZE, W::WHITE);
    W::Disc(panel, "Backdrop", {0, 40}, 232, SKIN_BACKDROP);
    tile->image = W::Icon(panel, "Image", "Sprites/Skins/Default", W::CENTRE, {0, 40}, {250, 250});
    // Lies exactly over the picture. That works because Refresh shows only one of the two; the
    // mark and the select button share a place in the same way.
    tile->unknown =
        Go(W::Icon(panel, "Unknown", "Sprites/Shop/locked", W::CENTRE, {0, 40}, {250, 250}));
    tile->selectedIcon =
        Go(W::Icon(panel, "Selected", "Sprites/Shop/selected", W::CENTRE, {0, -140}, {96, 96}));
    Engine::Button* select =
        W::TextButton(panel, "Select", "equip", W::CENTRE, {0, -140}, {210, 90}, TILE_INK);
    // Select belongs to the base class, so the tile is passed as that type to match the method
    // pointer.
    W::OnClick(select, static_cast<ShopItemView*>(tile), &ShopItemView::Select);
    tile->selectButton = select;
    return tile;
}

void BuildTiles(GameObject* panel, UIShop& shop, size_t skins) {
    // Rounds up, so a last page that is only partly filled still counts: one skin more than a full
    // page gives 2 pages, and no skins give 0, with neither tiles nor dots.
    const int pages = static_cast<int>((skins + ShopSceneBuilder::TILES_PER_PAGE - 1) /
                                       ShopSceneBuilder::TILES_PER_PAGE);
    GameObject* view =
        W::Rect(panel, "Scroll", W::CENTRE, {0, SCROLL_Y}, {UIShop::PAGE_WIDTH, TILE_SIZE.y + 40})
            ->GetGameObject();
    // Clips the content to the view, which is one page wide, so the neighbouring pages stay hidden
    // until scrolled in.
    view->AddComponent<Engine::RectMask2D>();
    // A transparent face catches the drags between the tiles.
    view->AddComponent<Engine::Image>()->color = {1, 1, 1, 0};
    const float width = static_cast<float>(pages) * UIShop::PAGE_WIDTH;
    // Its middle lies half its width from the view's left edge, so the first page fills the view
    // at the start.
    Engine::RectTransform* content =
        W::Rect(view, "Content", LEFT, {width / 2, 0}, {width, TILE_SIZE.y + 40});
    auto* scroll = view->AddComponent<Engine::ScrollRect>();
    scroll->content = content;
    scroll->vertical = false;
    shop.scroll = scroll;
    for (size_t i = 0; i < skins; ++i) {
        // Added in index order, so entry i of `characterItems` is tile i.
        shop.characterItems.emplace_back(BuildTile(Go(content), static_cast<int>(i)));
    }
    // Centres a row of dots 60 units apart: 3 pages start at -60 and go on to 0 and 60. The first
    // dot is lit, as the scroll begins on page 0.
    const float first = -(pages - 1) * 30.0f;
    for (int i = 0; i < pages; ++i) {
        shop.dots.emplace_back(W::Disc(panel, ("Dot" + std::to_string(i)).c_str(),
                                       {first + i * 60.0f, SCROLL_Y - 270}, 30,
                                       i == 0 ? W::WHITE : UIShop::DOT_OFF));
    }
}

void BuildButtons(GameObject* panel, UIShop& shop) {
    // Made without a caption of its own, because the face carries two rows: the words above, the
    // coin and the price below.
    Engine::Button* unlock =
        W::TextButton(panel, "UnlockButton", "", {0.5f, 0}, {-230, 250}, {460, 180}, W::PINK);
    W::Localize(W::ShadowLabel(Go(unlock), "Caption", "", {380, 70}, 54, {0, 34}), "unlock_random");
    W::Icon(Go(unlock), "Coin", "Sprites/coin", W::CENTRE, {-70, -36}, {56, 56});
    // Left empty here and handed to the shop, which holds it as `priceText`.
    shop.priceText =
        W::Label(Go(unlock), "Price", "", W::CENTRE, {65, -36}, {150, 64}, 50, W::WHITE);
    W::OnClick(unlock, &shop, &UIShop::UnlockRandom);
    shop.unlockRandomButton = unlock;

    Engine::Button* video = W::TextButton(panel, "VideoButton", "", {0.5f, 0},
                                          {UIShop::VIDEO_BUTTON_X, 250}, {400, 180}, W::MINT);
    shop.videoButton = video;
    W::Icon(Go(video), "Video", "Sprites/video", W::CENTRE, {-100, 0}, {90, 90});
    // Built from the constant, so the label follows when VIDEO_COINS changes.
    W::ShadowLabel(Go(video), "Caption", fmt::format("+{}", UIShop::VIDEO_COINS), {200, 80}, 60,
                   {50, 0});
    W::OnClick(video, &shop, &UIShop::WatchAd);

    Engine::Button* close =
        W::IconButton(panel, "CloseButton", "Sprites/close", TOP_LEFT, {110, -120}, 130, W::PINK);
    W::OnClick(close, &shop, &UIShop::Close);
}

}  // namespace

void ShopSceneBuilder::Build(Engine::Scene&) {
    GameObject* root = Engine::CreateGameObject("Shop");
    root->SetActive(false);  // wakes once every field is set
    auto* shop = root->AddComponent<UIShop>();
    shop->aliveAfterClose = false;

    GameObject* ui = Stage::Canvas(root);
    Engine::RectTransform* panel = W::Fill(ui, "Animation");
    shop->animation = panel;
    auto* backdrop = Go(panel)->AddComponent<Engine::Image>();
    backdrop->color = RewardStage::BACKGROUND;
    W::Localize(W::OutlinedLabel(Go(panel), "Title", "", {600, 130}, 90, {0, 730}), "shop");
    // 36 units larger than the preview each way, which leaves an 18 unit border around it.
    W::Panel(Go(panel), "Frame", "Sprites/panel", W::CENTRE, {0, PREVIEW_Y},
             PREVIEW_SIZE + glm::vec2(36, 36), W::WHITE);
    auto* picture = W::Rect(Go(panel), "Sample", W::CENTRE, {0, PREVIEW_Y}, PREVIEW_SIZE)
                        ->GetGameObject()
                        ->AddComponent<Engine::RawImage>();
    // The picture only shows the sample, so it must not catch touches.
    picture->raycastTarget = false;

    // One tile for each skin in the catalogue at the time of building; a longer catalogue needs
    // the scene built again.
    BuildTiles(Go(panel), *shop, ShopManager::Instance()->CharacterSkins().size());
    BuildButtons(Go(panel), *shop);
    BuildSample(root, *shop, *picture);
    root->SetActive(true);
}

}  // namespace Orvo
