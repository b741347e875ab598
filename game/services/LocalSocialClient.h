#pragma once

#include "game/services/SocialClient.h"

namespace Orvo {

/// The social client of desktop and headless runs: app events are appended to the data
/// folder's "analytics.jsonl" as {"service":"app_events","event":…,"value":…,"params":{…}}.
class LocalSocialClient : public SocialClient {
public:
    void Init() override;
    bool IsInitialized() const override { return initialized; }
    void LogAppEvent(std::string_view name, std::optional<double> valueToSum,
                     const SocialParameters* parameters) override;

private:
    bool initialized = false;
};

}  // namespace Orvo
