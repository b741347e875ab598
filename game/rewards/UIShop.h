#pragma once

#include <glm/vec2.hpp>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ProgramState.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/navigation/SceneBase.h"
#include "game/rewards/ShopItemView.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace Engine

namespace Orvo {

class BrushTip;
class CakeSurface;
class PastryBag;

/// The skin shop: every catalogue skin as a tile on pages of PAGE_WIDTH, a random unlock for
/// coins, a video for VIDEO_COINS, and a sample surface piped with the skin in use.
class UIShop final : public Scene {
public:
    static constexpr float PAGE_WIDTH = 1080;
    static constexpr int VIDEO_COINS = 100;
    /// The video button's place right of the unlock button; alone, it stands in the middle.
    static constexpr float VIDEO_BUTTON_X = 250;
    static constexpr float SLIDE_SECONDS = 0.3f;
    static constexpr float SCROLL_SECONDS = 0.5f;
    /// Real seconds between landing on the prize's page and buying it.
    static constexpr float PRIZE_PAUSE = 0.3f;
    /// A let-go view slower than this (units per second) settles on the nearest page.
    static constexpr float SNAP_SPEED = 300;
    static constexpr float SNAP_SECONDS = 0.25f;
    static constexpr Engine::Color DOT_OFF{0.07f, 0.086f, 0.2f, 1};

    /// The live shop, or null.
    static UIShop* Current() { return current->Get(); }

    std::vector<Engine::Ref<ShopItemView>> characterItems;
    Engine::Ref<Engine::RectTransform> animation;
    Engine::Ref<Engine::Text> priceText;
    Engine::Ref<Engine::Button> unlockRandomButton;
    Engine::Ref<Engine::Button> videoButton;
    Engine::Ref<Engine::ScrollRect> scroll;
    std::vector<Engine::Ref<Engine::Image>> dots;
    Engine::Ref<PastryBag> pastryBag;
    Engine::Ref<CakeSurface> surface;
    Engine::Ref<BrushTip> previewTip;

    void VisitFields(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    /// Scene data: a bool, whether closing reloads the level even without a skin change.
    void Init(const std::any& data) override;
    void OnBackButtonPressed() override { Close(); }
    void AnimateIn() override;
    void AnimateOut() override;

    void RefreshUnlockButton();
    /// The tile of the skin now worn: the old tile loses its mark, the sample pipes again.
    void ChangeSkin(ShopItemView* newSelectedItem);
    void PlaySample();
    void OnScroll(glm::vec2 position);
    void UnlockRandom();
    void WatchAd();
    void Close();

    int Page() const { return _page; }
    ShopItemView* SelectedSkin() const { return selectedSkin.Get(); }
    bool SampleFinished() const { return finished; }
    /// The page of a tile at anchored x `x`.
    static int PageOf(float x) { return static_cast<int>(x / PAGE_WIDTH); }

private:
    static inline Engine::Global<Engine::Ref<UIShop>> current;

    void SlideTo(float from, float to, bool opening);
    void LandOn(ShopItemView* prize);
    /// Scrolls the view to normalized x `x` over `seconds`, then runs `then`.
    void ScrollTo(float x, float seconds, std::function<void()> then = {});
    /// A view let go between two pages glides to the nearer one.
    void SnapToPage();
    /// The normalized x of the view's page `page`.
    float PagePosition(int page) const;

    bool reloadOnClose = false;
    bool initialized = false;
    bool finished = false;
    bool closed = false;
    std::string previousSkin;
    int _page = 0;
    Engine::Ref<ShopItemView> selectedSkin;
    int scrollListener = -1;
    Engine::Tween scrolling;
};

}  // namespace Orvo
