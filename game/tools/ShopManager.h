#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/frame/Singleton.h"
#include "game/tools/CharacterSkin.h"

namespace Engine {
class Prefab;
}  // namespace Engine

namespace Orvo {

class ShopData;

/// The skin catalogue for the whole run: loaded once from the "ShopData" resource and
/// registered as the profile's `SkinCatalog`, so the owned and equipped skins are checked
/// against it from the first frame.
class ShopManager final : public Singleton<ShopManager> {
public:
    ~ShopManager() override;

    void Awake() override;

    /// The catalogue; null when the resource is missing or holds none.
    const ShopData* Data() const { return data; }
    /// The catalogue's skins in shop order (empty without a catalogue).
    const std::vector<CharacterSkin>& CharacterSkins() const;
    /// The skin with this id, else the first skin; null only for an empty catalogue.
    const CharacterSkin* GetCharacterSkin(std::string_view id) const;
    bool HasCharacterSkin(std::string_view id) const { return GetCharacterSkin(id) != nullptr; }
    /// A skin the player does not own whose id is neither `notId` nor `notId1` (an empty id
    /// excludes nothing), drawn uniformly; null when there is none.
    const CharacterSkin* RandomCharacterSkin(std::string_view notId = {},
                                             std::string_view notId1 = {}) const;
    /// Every catalogue skin is owned.
    bool AllUnlocked() const;
    /// The player has the coins for the next unlock.
    bool CanUnlock() const;

private:
    std::shared_ptr<Engine::Prefab> holder;
    const ShopData* data = nullptr;
};

}  // namespace Orvo
