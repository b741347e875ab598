/*
 * Builds the promo tile and ties its visibility to a video that the promo manager owns. While the
 * tile is hidden, Update keeps asking the manager to prepare a video and calls Play once it is
 * ready. Play fills in the texts and texture, starts the video and shows the tile; disabling the
 * view stops it again. The shown flag decides which half of this cycle is running, so it changes
 * together with the panel in SetShown.
 */
#include "game/screens/MiniXPromoView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "game/data/Config.h"
#include "game/services/Analytics.h"
#include "game/services/MiniXPromoManager.h"
#include "game/widgets/ScreenWidgets.h"

namespace Orvo {
namespace {

using W = ScreenWidgets;

constexpr glm::vec2 TOP_RIGHT{1.0f, 1.0f};
constexpr glm::vec2 TOP{0.5f, 1.0f};
constexpr glm::vec2 BOTTOM{0.5f, 0.0f};
const Engine::Color BAND{0.24f, 0.13f, 0.09f, 0.72f};

}  // namespace

MiniXPromoView* MiniXPromoView::Create(Engine::GameObject* screen) {
    const Config* config = Config::Instance();
    const glm::vec2 size(config->MiniXPromoWidth(), config->MiniXPromoHeight());
    // The holder keeps the view updating while the tile is hidden; it scales the whole tile.
    Engine::RectTransform* holder = W::Rect(screen, "moreGames", TOP_RIGHT, {-150, -760}, size);
    holder->GetTransform()->localScale = {TILE_SCALE, TILE_SCALE, 1};
    auto* view = holder->GetGameObject()->AddComponent<MiniXPromoView>();

    Engine::Image* frame = W::Panel(holder->GetGameObject(), "popup", "Sprites/panel", W::CENTRE,
                                    {0, 0}, size, W::CREAM);
    Engine::GameObject* tile = frame->GetGameObject();
    view->popup = frame->GetComponent<Engine::RectTransform>();
    auto* video = W::Fill(tile, "video")->GetGameObject()->AddComponent<Engine::RawImage>();
    // The margin of 18 leaves the panel visible as a border around the video.
    video->GetGameObject()->GetComponent<Engine::RectTransform>()->Stretch(18, 18, 18, 18);
    view->rawImage = video;
    auto* button = tile->AddComponent<Engine::Button>();
    button->targetGraphic = frame;
    Engine::Ref<MiniXPromoView> self(view);
    button->onClick.AddListener([self] {
        if (self) {
            self->Click();
        }
    });

    Engine::GameObject* band =
        W::Panel(tile, "band", nullptr, BOTTOM, {0, 110}, {548, 184}, BAND)->GetGameObject();
    // The band and the ribbon lie over the tile and would otherwise take the taps meant for its
    // button.
    band->GetComponent<Engine::Image>()->raycastTarget = false;
    view->title = W::Label(band, "title", "", TOP, {0, -50}, {520, 90}, 64, W::WHITE);
    view->incentiveText =
        W::Label(band, "incentive", "", BOTTOM, {0, 46}, {520, 70}, 44, W::BUTTER);
    Engine::GameObject* ribbon =
        W::Panel(tile, "ribbon", "Sprites/ribbon", TOP, {0, 40}, {520, 150}, W::PINK)
            ->GetGameObject();
    ribbon->GetComponent<Engine::Image>()->raycastTarget = false;
    W::Localize(W::ShadowLabel(ribbon, "label", "", {460, 100}, 60, {0, 10}), "more_games");
    W::SetShown(tile, false);
    return view;
}

void MiniXPromoView::VisitFields(Engine::FieldVisitor& v) {
    v.Field("popup", popup);
    v.Field("rawImage", rawImage);
    v.Field("title", title);
    v.Field("incentiveText", incentiveText);
}

void MiniXPromoView::Update() {
    // Polling ends once the tile shows, so the show event is logged once per showing; Stop clears
    // the flag and polling can begin again.
    if (shown) {
        return;
    }
    // The list may arrive while the screen is up: the tile appears once a video is ready.
    if (MiniXPromoManager* manager = MiniXPromoManager::Existing()) {
        // Runs on every update until the tile shows, so PrepareVideo has to accept repeated calls.
        manager->PrepareVideo();
        if (manager->VideoPrepared()) {
            Play();
        }
    }
}

void MiniXPromoView::OnDisable() {
    // A video that is prepared but not yet shown is left with the manager, ready for the next
    // time.
    if (shown) {
        Stop();
    }
}

bool MiniXPromoView::Play() {
    MiniXPromoManager* manager = MiniXPromoManager::Existing();
    const MiniXPromoItem* item = manager ? manager->ShowingOne() : nullptr;
    // Checked again because Play is public and can be called without the test in Update.
    if (!item || !manager->VideoPrepared()) {
        SetShown(false);
        return false;
    }
    if (title) {
        title->SetText(item->title);
    }
    if (incentiveText) {
        incentiveText->SetText(item->incentiveText);
    }
    const Config* config = Config::Instance();
    if (popup) {
        // Read again at each showing, so a configuration that changed after Create still sets the
        // panel's size. The holder keeps the size it was built with.
        popup->sizeDelta = {config->MiniXPromoWidth(), config->MiniXPromoHeight()};
    }
    if (rawImage && manager->Player()) {
        // The view has no player of its own and only draws the texture of the manager's.
        rawImage->SetTexture(manager->Player()->GetTexture());
    }
    manager->PlayVideo();
    Analytics::Instance()->LogEvent("mini_cross_show", "id", item->id);
    SetShown(true);
    return true;
}

void MiniXPromoView::Stop() {
    // Hidden first and unconditionally, so the tile goes away even when the manager no longer
    // exists.
    SetShown(false);
    if (MiniXPromoManager* manager = MiniXPromoManager::Existing()) {
        manager->StopVideo();
    }
}

bool MiniXPromoView::Playing() const {
    const MiniXPromoManager* manager = MiniXPromoManager::Existing();
    // The flag alone is not enough: the video can stop while the tile is still up.
    return shown && manager && manager->ShowingOne() && manager->Player() &&
           manager->Player()->isPlaying();
}

void MiniXPromoView::Click() {
    const MiniXPromoManager* manager = MiniXPromoManager::Existing();
    // The item is looked up at the tap, so the link and the logged id belong to the manager's
    // current game.
    const MiniXPromoItem* item = manager ? manager->ShowingOne() : nullptr;
    if (!item) {
        return;
    }
    Engine::Device::Get().OpenURL(item->storeUrl);
    Analytics::Instance()->LogEvent("mini_cross_clicked", "id", item->id);
}

void MiniXPromoView::SetShown(bool value) {
    shown = value;
    W::SetShown(popup.Get(), value);
}

}  // namespace Orvo
