/*
 * Shows one shop item and handles equipping and paying for it. Set stores the item and Refresh
 * derives the tile's look from it, asking the virtual Owned and Active; Select and Buy change the
 * state through the virtual SetActive and Buy and then refresh. A subclass supplies those four
 * answers for its kind of item.
 */
#include "game/rewards/ShopItemView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/Profile.h"
#include "game/frame/EventManager.h"
#include "game/presentation/SoundManager.h"
#include "game/services/Analytics.h"
#include "game/widgets/ScreenWidgets.h"

namespace Orvo {

using W = ScreenWidgets;

void ShopItemView::VisitFields(Engine::FieldVisitor& v) {
    v.Field("image", image);
    v.Field("selectButton", selectButton);
    v.Field("selectedIcon", selectedIcon);
    v.Field("unknown", unknown);
    v.Field("panel", panel);
    v.Field("particle", particle);
    v.Field("Selected", Selected);
}

// The base class keeps no record of ownership: every item counts as owned and in use, and
// equipping or buying changes nothing.
bool ShopItemView::Owned(const std::string&) {
    return true;
}

bool ShopItemView::Active(const std::string&) {
    return true;
}

void ShopItemView::SetActive(const std::string&) {}

void ShopItemView::Buy(const std::string&) {}

void ShopItemView::Set(const ShopItemData& item) {
    data = item;
    Refresh();
}

void ShopItemView::Refresh() {
    // Puts the parts in a neutral state first, so nothing of the item shown before remains.
    W::SetShown(selectButton.Get(), true);
    W::SetShown(selectedIcon.Get(), false);
    W::SetShown(image.Get(), false);
    W::SetShown(unknown.Get(), false);
    GetGameObject()->SetActive(data.has_value());
    if (!data) {
        return;
    }
    if (Engine::Image* picture = image.Get()) {
        picture->SetSprite(Engine::Resources::Load<Engine::Sprite>("Sprites/" + data->image));
    }
    if (Owned(data->id)) {
        W::SetShown(image.Get(), true);
        // Taken afresh from Active on each refresh. The select button and the mark are opposites,
        // so an owned tile shows exactly one of them.
        Selected = Active(data->id);
        W::SetShown(selectButton.Get(), !Selected);
        W::SetShown(selectedIcon.Get(), Selected);
        W::SetShown(unknown.Get(), false);
    } else {
        W::SetShown(image.Get(), false);
        W::SetShown(selectButton.Get(), false);
        W::SetShown(unknown.Get(), true);
    }
}

void ShopItemView::Select() {
    if (!data || !Owned(data->id)) {
        return;
    }
    const std::string id = data->id;
    Analytics::Instance()->LogEvent("character_select_shop_" + id);
    // An item already in use is not set again, though the event, the effect and the sound still
    // follow.
    if (!Active(id)) {
        SetActive(id);
    }
    Selected = true;
    Refresh();
    PlayEffect();
    SoundManager::Instance()->PlaySFX("equip");
}

void ShopItemView::Buy() {
    Profile* profile = Profile::Instance();
    const int price = profile->CharacterPrice();
    // Checked before anything changes, so a refusal leaves coins and tile as they were. Coins
    // equal to the price are enough.
    if (!data || profile->CoinAmount() < price) {
        return;
    }
    W::SetShown(selectButton.Get(), false);
    W::SetShown(selectedIcon.Get(), true);
    profile->AddCoins(-price);
    // The virtual overload that takes an id, which does the unlocking; this method only handles
    // the payment.
    Buy(data->id);
    Refresh();
    // Announced last, when the coins are paid and the tile is up to date.
    EventManager::Instance()->Annouce(EventType::BuyCharacter, data->id);
}

void ShopItemView::PlayEffect() {
    Engine::ParticleSystem::PlayAll(particle.Get());
    if (Engine::Transform* t = panel.Get()) {
        // Turns the panel edge-on at once, then swings it back to face the viewer.
        t->SetLocalEulerAngles({0, 90, 0});
        Engine::TransformTweens::LocalRotate(t, {0, 0, 0}, FLIP_SECONDS).SetTarget(this);
    }
}

}  // namespace Orvo
