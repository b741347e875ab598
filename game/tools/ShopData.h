#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/data/SkinCatalog.h"
#include "game/tools/CharacterSkin.h"

namespace Engine {
class Prefab;
}  // namespace Engine

namespace Orvo {

/// The skin catalogue, in shop order: tile i shows skin i; skin 4 is the box decoration brush,
/// skin 5 the first box-set gift. Shipped as the resource "ShopData".
class ShopData final : public Engine::Component, public SkinCatalog {
public:
    static constexpr const char* RESOURCE = "ShopData";
    /// Catalogue index of the skin that decorates cake boxes.
    static constexpr size_t BOX_SKIN = 4;
    /// Catalogue index of the gift of the first set of boxes.
    static constexpr size_t FIRST_GIFT_SKIN = 5;

    std::vector<CharacterSkin> characterSkins;

    void VisitFields(Engine::FieldVisitor& v) override {
        v.Field("characterSkins", characterSkins);
    }

    /// The shop's lookup: the skin with this id, else the first skin; null for an empty list.
    const CharacterSkin* GetCharacterSkin(std::string_view id) const {
        const std::optional<size_t> index = Find(id);
        return index ? At(*index) : nullptr;
    }
    /// Skin `index`, null past the end.
    const CharacterSkin* At(size_t index) const {
        return index < characterSkins.size() ? &characterSkins[index] : nullptr;
    }

    size_t SkinCount() const override { return characterSkins.size(); }
    const std::string& SkinId(size_t index) const override { return characterSkins[index].id; }

    /// Loads the catalogue resource into `holder`; null, with one error line naming `user`,
    /// when it holds no catalogue.
    static const ShopData* Load(std::shared_ptr<Engine::Prefab>& holder, std::string_view user);
};

}  // namespace Orvo
