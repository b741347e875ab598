#pragma once

#include <string>

#include "engine/core/FieldVisitor.h"

namespace Orvo {

/// An item of the shop: its id (kept in the save file as owned or current) and its picture.
struct ShopItemData {
    /// Unique key of the item.
    std::string id;
    /// Sprite name under "Sprites/".
    std::string image;

    void VisitFields(Engine::FieldVisitor& v) {
        v.Field("id", id);
        v.Field("image", image);
    }
};

}  // namespace Orvo
