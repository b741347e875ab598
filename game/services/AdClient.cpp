/*
 * Keeps the ad client of the run in one slot, which Get fills with the local client when it is
 * empty.
 */
#include "game/services/AdClient.h"

#include "engine/core/ProgramState.h"
#include "game/services/LocalAdClient.h"

namespace Orvo {
namespace {

std::unique_ptr<AdClient>& Slot() {
    static Engine::Global<std::unique_ptr<AdClient>> client;
    return *client;
}

}  // namespace

AdClient& AdClient::Get() {
    auto& slot = Slot();
    if (!slot) {
        slot = std::make_unique<LocalAdClient>();
    }
    return *slot;
}

void AdClient::Set(std::unique_ptr<AdClient> client) {
    Slot() = std::move(client);
}

// Reads the slot directly, because Get would create a client just to unsubscribe from it. A
// different current listener is left in place.
void AdClient::Unsubscribe(const AdClientListener* gone) {
    if (AdClient* client = Slot().get(); client && client->listener == gone) {
        client->listener = nullptr;
    }
}

}  // namespace Orvo
