/*
 * Turns the text of a promotion list into items, strict about the document and lenient about its
 * entries: a bad entry is dropped and the others keep their order. Each entry must pass a check of
 * its member types and then one of its file name, because that name is later joined to a folder
 * path.
 */
#include "game/services/MiniXPromoList.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Orvo {
namespace {

using nlohmann::json;

// The members read as text; a missing one reads as empty.
bool ReadText(const json& item, const char* key, std::string& out) {
    const auto it = item.find(key);
    if (it == item.end() || it->is_null()) {
        return true;
    }
    if (!it->is_string()) {
        return false;
    }
    out = it->get<std::string>();
    return true;
}

bool ReadItem(const json& doc, MiniXPromoItem& item) {
    if (!doc.is_object()) {
        return false;
    }
    const auto version = doc.find("version");
    if (version != doc.end() && !version->is_null()) {
        // Checked before the conversion, which would narrow silently: 4294967297 would turn into
        // 1.
        if (!version->is_number_integer() || *version < INT32_MIN || *version > INT32_MAX) {
            return false;
        }
        item.version = version->get<int>();
    }
    return ReadText(doc, "id", item.id) && ReadText(doc, "packageName", item.packageName) &&
           ReadText(doc, "storeUrl", item.storeUrl) && ReadText(doc, "file", item.file) &&
           ReadText(doc, "videoUrl", item.videoUrl) && ReadText(doc, "title", item.title) &&
           ReadText(doc, "incentiveText", item.incentiveText);
}

}  // namespace

std::optional<MiniXPromoList> MiniXPromoList::Parse(std::string_view text) {
    const json doc = json::parse(text, nullptr, false);
    // For a non-object, end() is only a filler; the next test rejects such a document before using
    // it.
    const auto items = doc.is_object() ? doc.find("items") : doc.end();
    if (!doc.is_object() || items == doc.end() || !items->is_array()) {
        Engine::Log::Warning("XPROMO: the list is not a JSON object with an \"items\" array");
        return std::nullopt;
    }
    MiniXPromoList list;
    list.items.reserve(items->size());
    for (size_t i = 0; i < items->size(); ++i) {
        MiniXPromoItem item;
        if (!ReadItem((*items)[i], item)) {
            Engine::Log::Warning("XPROMO: item {} skipped: not an item object", i);
        } else if (!IsSafeFileName(item.file)) {
            Engine::Log::Warning("XPROMO: item {} skipped: refused file name '{}'", i, item.file);
        } else {
            list.items.push_back(std::move(item));
        }
    }
    return list;
}

bool MiniXPromoList::IsSafeFileName(std::string_view name) {
    // The folder's own files: the cached list, version files and unfinished downloads.
    const auto endsWith = [name](std::string_view tail) {
        // The size test comes first, since the subtraction would wrap around for a name shorter
        // than the tail.
        return name.size() >= tail.size() && name.substr(name.size() - tail.size()) == tail;
    };
    // The explicit length 4 keeps the zero character, and the colon after it, in the refused set.
    // "promo.mp4" passes; "a/b.mp4", "a..mp4" and "clip.version" do not.
    return !name.empty() && name.find_first_of(std::string_view("/\\\0:", 4)) == name.npos &&
           name.find("..") == name.npos && name != "." && name != "Config.json" &&
           !endsWith(".version") && !endsWith(".part");
}

}  // namespace Orvo
