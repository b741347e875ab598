/*
 * Reads the house ads from a JSON resource and drops the entries that cannot be shown. Load
 * fetches the text, Parse finds the list, and ReadAd checks one entry at a time, so a bad entry
 * costs only itself. Callers must expect an empty list.
 */
#include "game/services/HouseAds.h"

#include <fmt/format.h>

#include <optional>

#include "engine/core/CheckedJson.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace Orvo {
namespace {

using nlohmann::json;
using namespace Engine::CheckedJson;

/// One ad, or nothing (with one warning) when it is no object or has no title to show.
std::optional<HouseAd> ReadAd(const json& item, size_t index) {
    const std::string field = fmt::format("ads[{}]", index);
    if (!item.is_object()) {
        Engine::Log::Warning("ADS: {}: {} is not an object; skipped", HouseAds::RESOURCE, field);
        return std::nullopt;
    }
    HouseAd ad;
    const json* title = Member(item, "title");
    if (!ReadChecked(title, ad.title, HouseAds::RESOURCE, field + ".title") || ad.title.empty()) {
        if (!title || title->is_string()) {  // a title of the wrong type has warned already
            Engine::Log::Warning("ADS: {}: {} has no title; skipped", HouseAds::RESOURCE, field);
        }
        return std::nullopt;
    }
    ReadChecked(Member(item, "clip"), ad.clip, HouseAds::RESOURCE, field + ".clip");
    // The range is tested only when a length was read; otherwise the member's default stands. A
    // length of 60 is kept, while 0 or 90 becomes 5, and the ad itself stays in the list.
    if (ReadChecked(Member(item, "length"), ad.length, HouseAds::RESOURCE, field + ".length") &&
        !(ad.length > 0 && ad.length <= HouseAds::MAX_SECONDS)) {
        Engine::Log::Warning("ADS: {}: {}.length of {} s is not within 0..{}; {} kept",
                             HouseAds::RESOURCE, field, ad.length, HouseAds::MAX_SECONDS,
                             HouseAds::DEFAULT_SECONDS);
        ad.length = HouseAds::DEFAULT_SECONDS;
    }
    return ad;
}

}  // namespace

std::vector<HouseAd> HouseAds::Parse(std::string_view text) {
    // With exceptions turned off, malformed text gives a discarded value instead of a throw.
    const json doc = json::parse(text, nullptr, false);
    const json* list = Member(doc, "ads");
    if (!list || !list->is_array()) {
        Engine::Log::Warning("ADS: {}: no \"ads\" list; no house ads", RESOURCE);
        return {};
    }
    std::vector<HouseAd> ads;
    for (size_t i = 0; i < list->size(); ++i) {
        // The index is the place in the document, not in the result, so a warning about ads[2]
        // names the third entry even when an earlier one was skipped.
        if (std::optional<HouseAd> ad = ReadAd((*list)[i], i)) {
            ads.push_back(std::move(*ad));
        }
    }
    return ads;
}

std::vector<HouseAd> HouseAds::Load() {
    if (!Engine::Resources::Exists(RESOURCE, ".json")) {
        Engine::Log::Warning("ADS: {}: missing; no house ads", RESOURCE);
        return {};
    }
    const auto text = Engine::Resources::LoadText(RESOURCE);
    return text ? Parse(text->text) : std::vector<HouseAd>();
}

}  // namespace Orvo
