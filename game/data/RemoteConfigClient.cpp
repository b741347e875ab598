/*
 * Keeps the run's one remote-configuration client in a program-wide slot. Get fills an empty slot
 * with the local client, so after Set(nullptr) the local one appears at the next Get.
 */
#include "game/data/RemoteConfigClient.h"

#include "engine/core/ProgramState.h"
#include "game/data/LocalRemoteConfigClient.h"

namespace Orvo {
namespace {

std::unique_ptr<RemoteConfigClient>& Slot() {
    static Engine::Global<std::unique_ptr<RemoteConfigClient>> client;
    return *client;
}

}  // namespace

RemoteConfigClient& RemoteConfigClient::Get() {
    auto& slot = Slot();
    if (!slot) {
        slot = std::make_unique<LocalRemoteConfigClient>();
    }
    return *slot;
}

void RemoteConfigClient::Set(std::unique_ptr<RemoteConfigClient> client) {
    Slot() = std::move(client);
}

}  // namespace Orvo
