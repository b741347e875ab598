/*
 * Ties a skin tile to the profile, which holds what is owned and worn, and tells the open shop, if
 * there is one, about changes.
 */
#include "game/rewards/CharacterItemView.h"

#include "game/data/Profile.h"
#include "game/rewards/UIShop.h"
#include "game/services/Analytics.h"

namespace Orvo {

bool CharacterItemView::Owned(const std::string& itemId) {
    return Profile::Instance()->CharacterSkinOwned(itemId);
}

bool CharacterItemView::Active(const std::string& itemId) {
    return Profile::Instance()->CharacterSkinName() == itemId;
}

void CharacterItemView::SetActive(const std::string& itemId) {
    Analytics::Instance()->LogEvent("item_select_" + itemId);
    Profile::Instance()->SetCharacterSkinName(itemId);
    if (UIShop* shop = UIShop::Current()) {
        shop->ChangeSkin(this);
    }
}

// The skin is recorded as owned before Select runs. The purchase is counted before BuyCount is
// read, so that the number in the event's name comes after this purchase.
void CharacterItemView::Buy(const std::string& itemId) {
    Profile* profile = Profile::Instance();
    profile->AddCharacterSkin(itemId);
    Select();
    profile->CountPurchase();
    Analytics* analytics = Analytics::Instance();
    analytics->LogEvent("unlock_ramdom_" + std::to_string(profile->BuyCount()));
    analytics->LogEvent("unlock_item_in_shop", "item_name", itemId);
    if (UIShop* shop = UIShop::Current()) {
        shop->RefreshUnlockButton();
    }
}

}  // namespace Orvo
