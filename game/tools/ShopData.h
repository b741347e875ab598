#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/tools/CharacterSkin.h"

namespace Orvo {

/// The skin catalogue, in shop order: tile i shows skin i; skin 4 is the box decoration brush,
/// skin 5 the first box-set gift. Shipped as the resource "ShopData".
class ShopData final : public Engine::Component {
public:
    static constexpr const char* RESOURCE = "ShopData";

    std::vector<CharacterSkin> characterSkins;

    void VisitFields(Engine::FieldVisitor& v) override {
        v.Field("characterSkins", characterSkins);
    }

    /// The shop's lookup: the skin with this id, else the first skin; null for an empty list.
    const CharacterSkin* GetCharacterSkin(std::string_view id) const {
        for (const CharacterSkin& skin : characterSkins) {
            if (skin.id == id) {
                return &skin;
            }
        }
        return characterSkins.empty() ? nullptr : &characterSkins.front();
    }
};

}  // namespace Orvo
