#pragma once

#include <string>

#include "game/rewards/ShopItemView.h"

namespace Orvo {

/// A tile of a piping-bag skin: owned and worn as the profile says, and bought into it.
class CharacterItemView final : public ShopItemView {
public:
    using ShopItemView::Buy;

    bool Owned(const std::string& itemId) override;
    bool Active(const std::string& itemId) override;
    void SetActive(const std::string& itemId) override;
    void Buy(const std::string& itemId) override;
};

}  // namespace Orvo
