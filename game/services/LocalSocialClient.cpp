#include "game/services/LocalSocialClient.h"

#include "engine/core/Log.h"

namespace Orvo {

void LocalSocialClient::Init() {
    if (!initialized) {
        Engine::Log::Debug("SOCIAL: local client started");
    }
    initialized = true;
}

}  // namespace Orvo
