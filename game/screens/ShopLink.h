#pragma once

#include <memory>

namespace Orvo {

/// What the home screen asks of the skin shop. The default logs and reports a shop with
/// nothing to buy.
class ShopLink {
public:
    virtual ~ShopLink() = default;

    /// The player can pay for a skin not yet owned.
    virtual bool CanUnlock();
    /// Every skin is owned.
    virtual bool AllUnlocked();

    static ShopLink& Get();
    /// Replaces the link (nullptr restores the logging default).
    static void Set(std::unique_ptr<ShopLink> link);
};

}  // namespace Orvo
