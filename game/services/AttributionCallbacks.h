#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace Orvo {

/// The install-attribution record kept as analytics user properties.
struct OrvoConversionData {
    std::string source_media;
    std::string source_campaign;
    std::string source_creative_set;
    std::string source_creative;
};

/// Takes the attribution service's data and, once analytics is ready, stores four of its
/// fields as analytics user properties, once per run.
class AttributionCallbacks : public Engine::Component {
public:
    /// Asks the attribution client to call OnAttribution when it has data.
    void Start() override;
    /// Sets the user properties once analytics is ready and attribution has arrived.
    void Update() override;

    /// Reads and parses the attribution data; an empty or unreadable text changes nothing.
    void OnAttribution();

    const std::optional<OrvoConversionData>& AttributionData() const { return attributionData; }
    bool AttributionReceived() const { return attributionReceived; }
    bool AttributionPropertiesSet() const { return attributionPropertiesSet; }

private:
    std::optional<OrvoConversionData> attributionData;
    bool attributionReceived = false;
    bool attributionPropertiesSet = false;
};

}  // namespace Orvo
