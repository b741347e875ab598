/*
 * Holds the run's attribution client in one slot, which Get fills with a LocalAttributionClient
 * whenever it finds it empty.
 */
#include "game/services/AttributionClient.h"

#include "engine/core/ProgramState.h"
#include "game/services/LocalAttributionClient.h"

namespace Orvo {
namespace {

std::unique_ptr<AttributionClient>& Slot() {
    static Engine::Global<std::unique_ptr<AttributionClient>> client;
    return *client;
}

}  // namespace

AttributionClient& AttributionClient::Get() {
    auto& slot = Slot();
    if (!slot) {
        slot = std::make_unique<LocalAttributionClient>();
    }
    return *slot;
}

void AttributionClient::Set(std::unique_ptr<AttributionClient> client) {
    // The old client dies here, so no reference from Get may be kept across a Set.
    Slot() = std::move(client);
}

}  // namespace Orvo
