/*
 * Keeps one replaceable shop link, built as the logging default on first use. Set swaps null for a
 * fresh default, so Get can dereference without a test.
 */
#include "game/screens/ShopLink.h"

#include "engine/core/Log.h"

namespace Orvo {
namespace {

std::unique_ptr<ShopLink>& Current() {
    static std::unique_ptr<ShopLink> link = std::make_unique<ShopLink>();
    return link;
}

}  // namespace

bool ShopLink::CanUnlock() {
    Engine::Log::Info("SCREENS: ShopManager.CanUnlock (no shop connected): false");
    return false;
}

bool ShopLink::AllUnlocked() {
    Engine::Log::Info("SCREENS: ShopManager.AllUnlocked (no shop connected): false");
    return false;
}

ShopLink& ShopLink::Get() {
    return *Current();
}

// The previous link is destroyed here, so a reference from an earlier Get must not be used
// afterwards.
void ShopLink::Set(std::unique_ptr<ShopLink> link) {
    Current() = link ? std::move(link) : std::make_unique<ShopLink>();
}

}  // namespace Orvo
