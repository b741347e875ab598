/*
 * Carries install attribution into analytics in two steps that meet through shared flags. Start
 * registers a callback that parses the data into a record, and Update polls until that record and
 * analytics are both there, then sends the properties. Either side may be ready first.
 */
#include "game/services/AttributionCallbacks.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/services/Analytics.h"
#include "game/services/AnalyticsClient.h"
#include "game/services/AttributionClient.h"

namespace Orvo {
namespace {

using Json = nlohmann::json;

// A value of any JSON type, written as text (strings without their quotes).
std::string AsText(const Json& value) {
    return value.is_string() ? value.get<std::string>()
                             : value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

void AttributionCallbacks::Start() {
    // The client may keep the callback longer than this component lives, so the lambda holds a Ref
    // and tests it before the call.
    Engine::Ref<AttributionCallbacks> self(this);
    AttributionClient::Get().OnAttributionAvailable([self] {
        if (AttributionCallbacks* callbacks = self.Get()) {
            callbacks->OnAttribution();
        }
    });
}

void AttributionCallbacks::OnAttribution() {
    const std::string text = AttributionClient::Get().GetAttributionData();
    if (text.empty()) {
        return;
    }
    // With exceptions turned off, bad text gives a discarded value instead of a throw.
    const Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        return;
    }
    OrvoConversionData data;
    // The keys and fields differ in name: "network" fills source_media and "creative" fills
    // source_creative_set. A missing key leaves its field empty, and a number such as 42 is stored
    // as "42".
    const std::pair<const char*, std::string OrvoConversionData::*> fields[] = {
        {"campaign", &OrvoConversionData::source_campaign},
        {"network", &OrvoConversionData::source_media},
        {"creative_id", &OrvoConversionData::source_creative},
        {"creative", &OrvoConversionData::source_creative_set},
    };
    for (const auto& [key, member] : fields) {
        if (auto it = doc.find(key); it != doc.end()) {
            data.*member = AsText(*it);
        }
    }
    attributionData = std::move(data);
    attributionReceived = true;
}

void AttributionCallbacks::Update() {
    if (attributionPropertiesSet || !attributionReceived || !attributionData ||
        !Analytics::Ready()) {
        return;
    }
    AnalyticsClient& analytics = AnalyticsClient::Get();
    analytics.SetUserProperty("source_media", attributionData->source_media);
    analytics.SetUserProperty("source_campaign", attributionData->source_campaign);
    analytics.SetUserProperty("source_creative", attributionData->source_creative);
    analytics.SetUserProperty("source_creative_set", attributionData->source_creative_set);
    // Set last, this makes later updates return at the first test, so the properties are sent
    // once.
    attributionPropertiesSet = true;
    Engine::Log::Info("ATTRIBUTION: user properties set, source_media = {}",
                      attributionData->source_media);
}

}  // namespace Orvo
