/*
 * Runs the skin shop: tiles on sliding pages, a random unlock paid in coins, a video that pays
 * coins, and a sample piped by itself with the current skin. OnEnable fills the tiles and starts
 * the sample, and Update advances it frame by frame until it is finished. The worn skin's name
 * lives in the profile, which PlaySample reads on each start and Close compares with the name
 * stored in Awake. The sample drives itself through the shared Path::Input(), so its automatic
 * flag must be cleared on every way out.
 */
#include "game/rewards/UIShop.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/data/Localization.h"
#include "game/data/Profile.h"
#include "game/decoration/CakeSurface.h"
#include "game/decoration/Layers.h"
#include "game/decoration/Path.h"
#include "game/gameplay/Gameplay.h"
#include "game/navigation/SceneManager.h"
#include "game/navigation/UIGlobal.h"
#include "game/rewards/ShopItemView.h"
#include "game/services/Ads.h"
#include "game/services/Analytics.h"
#include "game/tools/Brush.h"
#include "game/tools/BrushMaterial.h"
#include "game/tools/BrushTip.h"
#include "game/tools/PastryBag.h"
#include "game/tools/ShopManager.h"

namespace Orvo {

namespace {

void SetInteractable(Engine::Button* button, bool interactable) {
    if (button) {
        button->interactable = interactable;
    }
}

bool CanUnlock() {
    return ShopManager::Instance()->CanUnlock();
}

/// Puts every renderer under `root` on `layer`, so that only the camera of that layer sees it.
void PutOnLayer(Engine::GameObject* root, int layer) {
    std::vector<Engine::MeshRenderer*> renderers;
    // The flag asks for inactive children too; a part that is switched on later is then already on
    // the right layer.
    root->GetComponentsInChildren(renderers, true);
    for (Engine::MeshRenderer* renderer : renderers) {
        renderer->GetGameObject()->SetLayer(layer);
    }
}

}  // namespace

void UIShop::VisitFields(Engine::FieldVisitor& v) {
    Scene::VisitFields(v);
    v.Field("characterItems", characterItems);
    v.Field("animation", animation);
    v.Field("priceText", priceText);
    v.Field("unlockRandomButton", unlockRandomButton);
    v.Field("videoButton", videoButton);
    v.Field("scroll", scroll);
    v.Field("dots", dots);
    v.Field("pastryBag", pastryBag);
    v.Field("surface", surface);
    v.Field("previewTip", previewTip);
}

void UIShop::Awake() {
    *current = this;
    // Kept from before the player can change anything, so that Close can tell whether the skin is
    // a different one.
    previousSkin = Profile::Instance()->CharacterSkinName();
    if (CakeSurface* sample = surface.Get()) {
        // No key on the sample: the shop's bag must not collect one for the level behind it.
        sample->Init(false, false);
    }
    UIGlobal::ShowCoinInfo();
}

void UIShop::OnDestroy() {
    // Cleared only while it still points here, so that a shop that has taken over the reference
    // keeps it.
    if (current->Get() == this) {
        current->Reset();
    }
    if (initialized && !finished) {
        Path::Input().automatic =
            false;  // an unfinished sample must not leave the level's paths self-driving
    }
}

void UIShop::Init(const std::any& data) {
    // The pointer form of any_cast gives null for empty data or another type instead of throwing,
    // and the flag is then false.
    const bool* reload = std::any_cast<bool>(&data);
    reloadOnClose = reload && *reload;
    RefreshUnlockButton();
}

void UIShop::OnEnable() {
    selectedSkin.Reset();
    const std::vector<CharacterSkin>& skins = ShopManager::Instance()->CharacterSkins();
    // Tile i must show skin i, because UnlockRandom uses skin indices to find tiles. Surplus tiles
    // or skins are ignored, and a missing tile is skipped without shifting the others.
    const size_t count = std::min(characterItems.size(), skins.size());
    for (size_t i = 0; i < count; ++i) {
        ShopItemView* tile = characterItems[i].Get();
        if (!tile) {
            continue;
        }
        tile->Set(skins[i]);
        if (tile->Selected) {
            selectedSkin = tile;
        }
    }
    if (Engine::ScrollRect* view = scroll.Get()) {
        Engine::Ref<UIShop> self(this);
        scrollListener = view->onValueChanged.AddListener([self](glm::vec2 position) {
            if (self) {
                self->OnScroll(position);
            }
        });
    }
    PlaySample();
}

void UIShop::OnDisable() {
    // An index of -1 means that no listener is attached. Without the removal, enabling the shop
    // again would add a second one.
    if (Engine::ScrollRect* view = scroll.Get(); view && scrollListener >= 0) {
        view->onValueChanged.RemoveListener(scrollListener);
    }
    scrollListener = -1;
}

void UIShop::Update() {
    // Comes before the sample's early return, so pages still snap when the sample is finished or
    // could not start.
    SnapToPage();
    CakeSurface* sample = surface.Get();
    if (!initialized || finished || !sample) {
        return;
    }
    sample->DoFrame();
    if (!sample->Finished()) {
        return;
    }
    // The finish is handled once: with finished set, later frames stop at the test above until
    // PlaySample starts a new sample.
    Path::Input().automatic = false;
    finished = true;
    if (PastryBag* bag = pastryBag.Get()) {
        bag->Release(false);
        bag->Rotate();
    }
}

void UIShop::RefreshUnlockButton() {
    if (Engine::Text* price = priceText.Get()) {
        price->SetText(
            Localization::Instance()->FormatNumber(Profile::Instance()->CharacterPrice()));
    }
    // With nothing left to unlock, the unlock button goes and the video button moves from its side
    // place to x 0.
    const bool allUnlocked = ShopManager::Instance()->AllUnlocked();
    if (Engine::Button* button = unlockRandomButton.Get()) {
        button->GetGameObject()->SetActive(!allUnlocked);
        button->interactable = CanUnlock();
    }
    if (Engine::Button* button = videoButton.Get()) {
        button->GetComponent<Engine::RectTransform>()->anchoredPosition.x =
            allUnlocked ? 0 : VIDEO_BUTTON_X;
    }
}

// The new skin's name must be in the profile before this call, because PlaySample takes the skin
// from there and not from the tile. The former tile is refreshed before its reference is
// overwritten.
void UIShop::ChangeSkin(ShopItemView* newSelectedItem) {
    if (ShopItemView* previous = selectedSkin.Get()) {
        previous->Refresh();
    }
    selectedSkin = newSelectedItem;
    PlaySample();
}

void UIShop::PlaySample() {
    const CharacterSkin* skin =
        ShopManager::Instance()->GetCharacterSkin(Profile::Instance()->CharacterSkinName());
    CakeSurface* sample = surface.Get();
    PastryBag* bag = pastryBag.Get();
    // Leaves initialized and finished as they were, so a sample already under way goes on.
    if (!skin || !sample || !bag) {
        Engine::Log::Warning("SHOP: no sample to pipe (skin, surface or bag missing)");
        return;
    }
    bag->LoadSkin(skin->name);
    // Done after LoadSkin, so that renderers the new skin brings under the bag are moved as well.
    PutOnLayer(bag->GetGameObject(), Layers::BrushPreview);
    BrushMaterial* material = skin->GetBrushMaterial();
    // The material is chosen before the sample starts over; a skin without one gets the default.
    Brush::SetMaterial(material ? material : BrushMaterial::Default());
    if (Brush* shaper = material ? material->GetBrush() : nullptr) {
        shaper->CountTipVertices();
    }
    sample->StartOver();
    // Asked for after StartOver, so that tip and colour go to the path about to be piped. A path
    // whose decorator is not a Brush keeps its own look.
    const Path* path = sample->CurrentPath();
    if (auto* brush = path ? dynamic_cast<Brush*>(path->GetDecorator()) : nullptr) {
        brush->SetTip(previewTip.Get());
        brush->SetColor(skin->color);
    }
    sample->Begin(pastryBag, nullptr);
    initialized = true;
    finished = false;
    Path::Input().ready = false;
    Path::Input().automatic = true;
}

void UIShop::OnScroll(glm::vec2 position) {
    if (dots.empty()) {
        return;
    }
    const int last = static_cast<int>(dots.size()) - 1;
    const float width = 1.0f / static_cast<float>(dots.size());
    // Each dot covers an equal share of the scroll range. With three dots, 0.5 / 0.333 gives page
    // 1, while position 1 would give page 3 and is clamped to 2. A drag past the start gives a
    // negative number and is clamped to 0.
    const int page = std::clamp(static_cast<int>(std::floor(position.x / width)), 0, last);
    if (page == _page) {
        return;
    }
    _page = page;
    for (size_t i = 0; i < dots.size(); ++i) {
        if (Engine::Image* dot = dots[i].Get()) {
            dot->color = static_cast<int>(i) == page ? Engine::Color(1, 1, 1, 1) : DOT_OFF;
        }
    }
}

void UIShop::UnlockRandom() {
    // Checked again here, whatever state the button is in, before a tile is drawn.
    if (Profile::Instance()->CoinAmount() < Profile::Instance()->CharacterPrice()) {
        return;
    }
    // Tile i shows skin i.
    std::vector<ShopItemView*> locked;
    for (size_t i : Profile::Instance()->GetAvailableSkins()) {
        if (ShopItemView* tile = i < characterItems.size() ? characterItems[i].Get() : nullptr) {
            locked.push_back(tile);
        }
    }
    if (locked.empty()) {
        return;
    }
    // Off while the pages scroll to the prize, so that a second tap cannot draw another tile;
    // LandOn sets it again after the purchase.
    SetInteractable(unlockRandomButton.Get(), false);
    // With a single candidate there is nothing to draw, so it is bought without the scroll and the
    // pause.
    if (locked.size() == 1) {
        locked.front()->Buy();
        return;
    }
    LandOn(locked[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(locked.size())))]);
}

// With five dots, page 2 lies at 2 / 4 = 0.5 and page 4 at 1. With one dot or none the result is
// 0, which avoids a division by zero.
float UIShop::PagePosition(int page) const {
    // The scroll position is normalized over the pages the content holds, so a page is its
    // share of the last page, not its number.
    const int pages = static_cast<int>(dots.size());
    return pages > 1 ? static_cast<float>(page) / static_cast<float>(pages - 1) : 0;
}

void UIShop::ScrollTo(float x, float seconds, std::function<void()> then) {
    Engine::ScrollRect* view = scroll.Get();
    if (!view) {
        // The follow-up still runs without a scroll view; otherwise LandOn would never buy the
        // prize.
        if (then) {
            then();
        }
        return;
    }
    // Leftover momentum would pull against the tween.
    view->StopMovement();
    Engine::Ref<Engine::ScrollRect> ref(view);
    // The handle is kept because SnapToPage waits while this tween is active and would otherwise
    // pull the view to another page.
    scrolling =
        Engine::Tweens::To([ref] { return ref ? ref->GetNormalizedPosition() : glm::vec2(0); },
                           [ref](glm::vec2 p) {
                               if (ref) {
                                   ref->SetNormalizedPosition(p);
                               }
                           },
                           glm::vec2(x, 0), seconds)
            .SetTarget(view);
    if (then) {
        scrolling.OnComplete(std::move(then));
    }
}

void UIShop::LandOn(ShopItemView* prize) {
    auto* rect = prize->GetComponent<Engine::RectTransform>();
    const int page = PageOf(rect ? rect->anchoredPosition.x : 0);
    Engine::Ref<UIShop> self(this);
    Engine::Ref<ShopItemView> tile(prize);
    ScrollTo(PagePosition(page), SCROLL_SECONDS, [self, tile] {
        Engine::Tweens::DelayedCall(PRIZE_PAUSE, [self, tile] {
            // The purchase depends on the tile alone and the button on the shop, so each is tested
            // separately. The button comes after Buy, so that CanUnlock judges by what is left
            // after paying.
            if (tile) {
                tile->Buy();
            }
            if (self) {
                SetInteractable(self->unlockRandomButton.Get(), CanUnlock());
            }
        }).SetUpdate(true);
    });
}

void UIShop::SnapToPage() {
    Engine::ScrollRect* view = scroll.Get();
    const int pages = static_cast<int>(dots.size());
    // Snapping waits until the finger is off, no tween is running and the view has slowed down.
    // With fewer than two pages there is nowhere to snap to.
    if (!view || pages < 2 || view->IsDragging() || scrolling.IsActive() ||
        std::abs(view->GetVelocity().x) > SNAP_SPEED) {
        return;
    }
    const float x = view->GetNormalizedPosition().x;
    // With four pages and x at 0.4, 0.4 * 3 = 1.2 rounds to page 1, and the view glides to 0.333.
    const float nearest =
        PagePosition(static_cast<int>(std::lround(std::clamp(x, 0.0f, 1.0f) * (pages - 1))));
    // The tolerance absorbs rounding errors; an exact comparison could start a new tween again and
    // again on a resting page.
    if (std::abs(x - nearest) > 1e-4f) {
        ScrollTo(nearest, SNAP_SECONDS);
    }
}

void UIShop::WatchAd() {
    Analytics::Instance()->LogEvent("reward_shop_click");
    Engine::Ref<UIShop> self(this);
    Ads::Instance()->ShowRewardedVideo("Shop", [self](RewardedVideoState state) {
        if (state != RewardedVideoState::Watched) {
            return;
        }
        Profile* profile = Profile::Instance();
        // Paid before the shop is tested, so a watched video counts even if the shop has gone by
        // then.
        profile->AddCoins(VIDEO_COINS);
        if (self && CanUnlock()) {
            SetInteractable(self->unlockRandomButton.Get(), true);
        }
    });
}

void UIShop::SlideTo(float from, float to, bool opening) {
    Engine::RectTransform* panel = animation.Get();
    Engine::Ref<UIShop> self(this);
    auto done = [self, opening] {
        if (!self) {
            return;
        }
        SceneManager* manager = SceneManager::Instance();
        opening ? manager->OnSceneAnimatedIn(self.Get()) : manager->OnSceneAnimatedOut(self.Get());
    };
    // Without a panel the end is reported at once, so that the scene manager is still told that
    // the opening or closing is over.
    if (!panel) {
        done();
        return;
    }
    Engine::Ref<Engine::RectTransform> rect(panel);
    // Placed before the tween starts, so the panel does not show at its old position first.
    panel->anchoredPosition = {from, 0};
    Engine::Tweens::Value(from, to, SLIDE_SECONDS,
                          [rect](float x) {
                              if (rect) {
                                  rect->anchoredPosition = {x, 0};
                              }
                          })
        .SetEase(Engine::Ease::InCubic)
        .SetTarget(this)
        .OnComplete(done);
}

void UIShop::AnimateIn() {
    SlideTo(PAGE_WIDTH, 0, true);
}

void UIShop::AnimateOut() {
    SlideTo(0, PAGE_WIDTH, false);
}

void UIShop::Close() {
    if (closed) {
        return;
    }
    closed = true;
    UIGlobal::HideCoinInfo();
    // The sample may still be running; the level's paths share this input and must not go on
    // piping by themselves.
    Path::Input().automatic = false;
    SceneManager* manager = SceneManager::Instance();
    manager->CloseScene(SceneID::Shop);
    Gameplay* gameplay = Gameplay::Instance();
    if (gameplay) {
        gameplay->ShowBoxProgress();
    }
    // With the same skin and no reload asked for, the level's parent object is switched on again
    // and Home opens over it. Otherwise the level is reloaded under the loading cover.
    if (!reloadOnClose && Profile::Instance()->CharacterSkinName() == previousSkin) {
        if (Engine::Transform* parent =
                gameplay ? gameplay->GetTransform()->GetParent() : nullptr) {
            parent->GetGameObject()->SetActive(true);
        }
        manager->OpenScene(SceneID::Home, {}, SceneOpenType::Additive);
        return;
    }
    manager->ShowLoading(false, 1,
                         [] { SceneManager::Instance()->ReloadScene(SceneID::Gameplay); });
}

}  // namespace Orvo
