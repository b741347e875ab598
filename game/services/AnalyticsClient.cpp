/*
 * Holds the run's analytics client in one slot, which Get fills with a LocalAnalyticsClient
 * whenever it finds it empty.
 */
#include "game/services/AnalyticsClient.h"

#include "engine/core/ProgramState.h"
#include "game/services/LocalAnalyticsClient.h"

namespace Orvo {
namespace {

std::unique_ptr<AnalyticsClient>& Slot() {
    static Engine::Global<std::unique_ptr<AnalyticsClient>> client;
    return *client;
}

}  // namespace

AnalyticsClient& AnalyticsClient::Get() {
    auto& slot = Slot();
    if (!slot) {
        slot = std::make_unique<LocalAnalyticsClient>();
    }
    return *slot;
}

void AnalyticsClient::Set(std::unique_ptr<AnalyticsClient> client) {
    // The previous client is destroyed here, so references from earlier Get calls dangle.
    Slot() = std::move(client);
}

}  // namespace Orvo
