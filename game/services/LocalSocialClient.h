#pragma once

#include "game/services/SocialClient.h"

namespace Orvo {

/// The social client of desktop and headless runs: it only notes that it was started.
class LocalSocialClient : public SocialClient {
public:
    void Init() override;

    bool IsInitialized() const { return initialized; }

private:
    bool initialized = false;
};

}  // namespace Orvo
