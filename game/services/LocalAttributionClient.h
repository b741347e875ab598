#pragma once

#include "game/services/AttributionClient.h"

namespace Orvo {

/// The attribution client of desktop and headless runs: the data is the file
/// "attribution.json" in the data folder, when there is one.
class LocalAttributionClient : public AttributionClient {
public:
    static constexpr const char* FILE_NAME = "attribution.json";
    /// Attribution records are small; a larger file is not one.
    static constexpr size_t MAX_BYTES = 64 * 1024;

    std::string GetAttributionData() override;
    /// Calls `available` at once when the file exists.
    void OnAttributionAvailable(std::function<void()> available) override;
};

}  // namespace Orvo
