/*
 * Loads the shop catalogue, registers it as the global SkinCatalog and answers skin and unlock
 * queries from it and the player's profile. Awake sets the pointer that the skin lookups read;
 * while it is null they give an empty list or null. The two unlock queries read the profile alone.
 */
#include "game/tools/ShopManager.h"

#include "engine/core/Random.h"
#include "game/data/Profile.h"
#include "game/data/SkinCatalog.h"
#include "game/tools/ShopData.h"

namespace Orvo {

ShopManager::~ShopManager() {
    // The global is cleared only while it still points at this manager's data, so a catalogue
    // registered later by someone else stays in place.
    if (data && SkinCatalog::Get() == data) {
        SkinCatalog::Set(nullptr);
    }
}

void ShopManager::Awake() {
    data = ShopData::Load(holder, "SHOP");
    SkinCatalog::Set(data);
    // A profile read before the catalogue was known gets its skin list checked now.
    if (Profile* profile = Profile::Existing()) {
        profile->ApplyLoadFixes();
    }
}

const std::vector<CharacterSkin>& ShopManager::CharacterSkins() const {
    static const std::vector<CharacterSkin> none;
    return data ? data->characterSkins : none;
}

const CharacterSkin* ShopManager::GetCharacterSkin(std::string_view id) const {
    return data ? data->GetCharacterSkin(id) : nullptr;
}

const CharacterSkin* ShopManager::RandomCharacterSkin(std::string_view notId,
                                                      std::string_view notId1) const {
    if (!data) {
        return nullptr;
    }
    std::vector<size_t> candidates = Profile::Instance()->GetAvailableSkins();
    // The profile's list holds catalogue indices, so one that resolves to no skin is dropped
    // together with the two excluded ids.
    std::erase_if(candidates, [this, notId, notId1](size_t i) {
        const CharacterSkin* skin = data->At(i);
        return !skin || skin->id == notId || skin->id == notId1;
    });
    if (candidates.empty()) {
        return nullptr;
    }
    return data->At(candidates[Engine::Random::Range(0, static_cast<int>(candidates.size()))]);
}

bool ShopManager::AllUnlocked() const {
    return Profile::Instance()->GetAvailableSkins().empty();
}

bool ShopManager::CanUnlock() const {
    const Profile* profile = Profile::Instance();
    return profile->CoinAmount() >= profile->CharacterPrice();
}

}  // namespace Orvo
