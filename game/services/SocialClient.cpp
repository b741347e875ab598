/*
 * Owns the single social client in one slot, which Get fills on first use.
 */
#include "game/services/SocialClient.h"

#include "engine/core/ProgramState.h"
#include "game/services/LocalSocialClient.h"

namespace Orvo {
namespace {

std::unique_ptr<SocialClient>& Slot() {
    static Engine::Global<std::unique_ptr<SocialClient>> client;
    return *client;
}

}  // namespace

SocialClient& SocialClient::Get() {
    auto& slot = Slot();
    if (!slot) {
        slot = std::make_unique<LocalSocialClient>();
    }
    return *slot;
}

void SocialClient::Set(std::unique_ptr<SocialClient> client) {
    // The previous client is destroyed here, so a reference from Get must not outlive this call.
    Slot() = std::move(client);
}

}  // namespace Orvo
