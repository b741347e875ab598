/*
 * Builds a house ad and runs it from opening to closing. Present makes a root object that outlives
 * scene loads, copies the ad's data in, builds the widgets and registers the screen as the one
 * showing. Start then takes the back key and reports the opening, Update counts time, brings up
 * the close controls and reports the end, and Close destroys the object and reports the closing.
 * The flags ended and closed keep the last two reports from repeating.
 */
#include "game/screens/AdScreen.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "game/navigation/SceneManager.h"
#include "game/navigation/ScreenLayers.h"
#include "game/widgets/ScreenWidgets.h"

namespace Orvo {
namespace {

using W = ScreenWidgets;

constexpr glm::vec2 TOP_LEFT{0.0f, 1.0f};
constexpr glm::vec2 TOP_RIGHT{1.0f, 1.0f};
constexpr glm::vec2 BOTTOM{0.5f, 0.0f};
const Engine::Color NIGHT{0.12f, 0.08f, 0.10f, 0.96f};
const Engine::Color VEIL{1, 1, 1, 0.25f};

/// The ad's clip, looping on the card; false (and a still picture instead) without one.
bool PlayClip(Engine::GameObject* card, const std::string& clip) {
    // The clip path carries no extension; a missing file is caught here, before an object is made
    // for it.
    if (clip.empty() || !Engine::Resources::Exists(clip, ".mp4")) {
        return false;
    }
    Engine::GameObject* art =
        W::Rect(card, "clip", W::CENTRE, {0, 170}, {520, 588})->GetGameObject();
    auto* player = art->AddComponent<Engine::VideoPlayer>();
    player->SetClipPath(clip);
    player->SetLooping(true);
    if (!player->Prepare()) {
        // The object made for the clip goes too, since the caller puts a still picture at the same
        // place.
        Engine::SceneRuntime::Current().Destroy(art);
        return false;
    }
    art->AddComponent<Engine::RawImage>()->SetTexture(player->GetTexture());
    player->Play();
    return true;
}

}  // namespace

void AdScreen::Present(const HouseAd& ad, bool rewarded, AdShowCallbacks callbacks) {
    Engine::RectTransform* root = W::Root("AdScreen", ScreenLayers::AD);
    Engine::SceneRuntime::Current().DontDestroyOnLoad(root->GetGameObject());
    auto* screen = root->GetGameObject()->AddComponent<AdScreen>();
    // Start and Update read these fields; left unset, the ad would run five seconds as a rewarded
    // one with no callbacks.
    screen->length = ad.length;
    screen->rewarded = rewarded;
    screen->callbacks = std::move(callbacks);
    screen->Build(ad);
    *showing = screen;
}

void AdScreen::Build(const HouseAd& ad) {
    Engine::GameObject* root = GetGameObject();
    // The backdrop catches every touch: nothing beneath the ad is reached while it runs.
    auto* backdrop = W::Fill(root, "backdrop")->GetGameObject()->AddComponent<Engine::Image>();
    backdrop->color = NIGHT;
    Engine::GameObject* card =
        W::Panel(root, "card", "Sprites/panel", W::CENTRE, {0, 40}, {900, 1100}, W::CREAM)
            ->GetGameObject();
    if (!PlayClip(card, ad.clip)) {
        W::Icon(card, "art", "Sprites/cake", W::CENTRE, {0, 170}, {520, 520});
    }
    W::Label(card, "title", ad.title, W::CENTRE, {0, -200}, {820, 120}, 84, W::COCOA);
    W::Localize(W::Label(card, "tagline", "", W::CENTRE, {0, -300}, {820, 80}, 46, W::PINK),
                "free_on_store");
    W::TextButton(card, "install", "play_now", BOTTOM, {0, 110}, {520, 150}, W::MINT);
    W::Localize(W::Label(root, "sponsored", "", TOP_LEFT, {170, -90}, {300, 70}, 40, VEIL),
                "sponsored");
    // The countdown and the close button share one spot, so the countdown is hidden when the ad
    // ends and the button takes over.
    countdown = W::Label(root, "countdown", "", TOP_RIGHT, {-110, -90}, {120, 90}, 56, W::WHITE);
    closeButton =
        W::IconButton(root, "close", "Sprites/close", TOP_RIGHT, {-110, -90}, 110, W::PINK);
    earlyCloseButton =
        W::IconButton(root, "earlyClose", "Sprites/close", TOP_LEFT, {90, -200}, 80, VEIL);
    for (Engine::Button* button : {closeButton.Get(), earlyCloseButton.Get()}) {
        W::SetShown(button, false);
        // The handler holds a Ref, so it does nothing once the screen is gone.
        button->onClick.AddListener([self = Engine::Ref<AdScreen>(this)] {
            if (self) {
                self->Close();
            }
        });
    }
}

void AdScreen::Start() {
    Engine::Ref<AdScreen> self(this);
    SceneManager::Instance()->SetBackKeyHandler([self] {
        if (self && self->CanClose()) {
            self->Close();
        }
    });
    if (callbacks.opened) {
        callbacks.opened();
    }
}

void AdScreen::Update() {
    if (closed) {
        return;
    }
    // Unscaled time keeps the ad running while the game's time scale is zero.
    elapsed += Engine::Time::unscaledDeltaTime();
    if (!ended && elapsed >= length) {
        ended = true;
        W::SetShown(earlyCloseButton.Get(), false);
        W::SetShown(countdown.Get(), false);
        W::SetShown(closeButton.Get(), true);
        if (callbacks.ended) {
            callbacks.ended();
        }
        return;
    }
    if (!ended) {
        // Rounding up shows whole seconds still to run: for a length of 5, 0.2 elapsed shows 5 and
        // 4.2 shows 1. Zero never appears, because the ad has ended by then.
        const int left = static_cast<int>(std::ceil(length - elapsed));
        countdown->SetText(fmt::format("{}", left));
        const float earlyAfter = rewarded ? REWARDED_EARLY_CLOSE : INTERSTITIAL_CLOSE;
        // An ad shorter than this delay ends first, so a rewarded ad of 2 seconds never offers the
        // early control.
        if (elapsed >= earlyAfter && !earlyCloseButton->GetGameObject()->activeSelf()) {
            W::SetShown(rewarded ? earlyCloseButton.Get() : closeButton.Get(), true);
        }
    }
}

// Reads the buttons themselves rather than the clock, so the back key obeys exactly what the
// player sees.
bool AdScreen::CanClose() const {
    const Engine::Button* early = earlyCloseButton.Get();
    const Engine::Button* close = closeButton.Get();
    return (early && early->GetGameObject()->activeSelf()) ||
           (close && close->GetGameObject()->activeSelf());
}

void AdScreen::Close() {
    if (closed) {
        return;
    }
    // Set before the callback runs, so a second Close from inside it returns at once and closed is
    // reported once. Closing early reports closed without ended, which is how the owner of the
    // callbacks can tell the two apart.
    closed = true;
    Engine::SceneRuntime::Current().Destroy(GetGameObject());
    if (callbacks.closed) {
        callbacks.closed();
    }
}

void AdScreen::OnDestroy() {
    // A screen that a later Present has replaced must leave the newer one's registration and back
    // key handler alone.
    if (showing->Get() == this) {
        showing->Reset();
        if (SceneManager* manager = SceneManager::Existing()) {
            manager->SetBackKeyHandler({});
        }
    }
}

}  // namespace Orvo
