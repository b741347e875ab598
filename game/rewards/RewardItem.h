#pragma once

#include <string>

namespace Orvo {

/// What a chest holds: coins, or a skin of the catalogue.
struct RewardItem {
    /// Coins; 0 for a skin.
    int diamond = 0;
    /// Catalogue id of the skin; empty for coins.
    std::string skinId;

    bool IsSkin() const { return !skinId.empty(); }

    friend bool operator==(const RewardItem&, const RewardItem&) = default;
};

}  // namespace Orvo
