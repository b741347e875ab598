#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/tools/ShopItemData.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Transform;
}  // namespace Engine

namespace Orvo {

/// One tile of the shop: the item's picture when owned, a locked look when not, and a select
/// button or the mark of the item in use.
class ShopItemView : public Engine::Component {
public:
    /// Seconds the panel takes to flip back after an equip.
    static constexpr float FLIP_SECONDS = 0.7f;

    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Button> selectButton;
    Engine::Ref<Engine::GameObject> selectedIcon;
    Engine::Ref<Engine::GameObject> unknown;
    Engine::Ref<Engine::Transform> panel;
    Engine::Ref<Engine::GameObject> particle;
    /// The item shown; none leaves the tile hidden.
    std::optional<ShopItemData> data;
    bool Selected = false;

    void VisitFields(Engine::FieldVisitor& v) override;

    virtual bool Owned(const std::string& itemId);
    virtual bool Active(const std::string& itemId);
    virtual void SetActive(const std::string& itemId);
    virtual void Buy(const std::string& itemId);

    /// Shows `item`.
    void Set(const ShopItemData& item);
    void Refresh();
    /// The select button: equips an owned item.
    void Select();
    /// Pays the unlock price and unlocks the item; nothing when the coins fall short.
    void Buy();
    void PlayEffect();
};

}  // namespace Orvo
