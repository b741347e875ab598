/*
 * Turns JSON text into a shared list of strings and searches it. The loader installed by
 * RegisterLoader reads the resource's text and passes it to FromJson, so a failed read and a
 * malformed document both end as an error line and nullptr.
 */
#include "game/frame/StringList.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace Orvo {

bool StringList::Contains(std::string_view name) const {
    return std::find(strings.begin(), strings.end(), name) != strings.end();
}

std::shared_ptr<StringList> StringList::FromJson(std::string_view text, std::string_view source) {
    // With exceptions off, a syntax error yields a discarded value, which the check below turns
    // away.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    const auto entries = doc.is_object() ? doc.find("strings") : doc.end();
    // One entry that is not a string rejects the whole list, while an empty array passes and gives
    // an empty list.
    if (doc.is_discarded() || entries == doc.end() || !entries->is_array() ||
        !std::all_of(entries->begin(), entries->end(),
                     [](const auto& e) { return e.is_string(); })) {
        Engine::Log::Error("RESOURCE: {}: not a string list (expected {{\"strings\": [text…]}})",
                           source);
        return nullptr;
    }
    auto list = std::make_shared<StringList>();
    list->strings = entries->get<std::vector<std::string>>();
    return list;
}

void StringList::RegisterLoader() {
    Engine::Resources::RegisterLoader<StringList>(
        [](const std::string& path) -> std::shared_ptr<StringList> {
            std::string error;
            const auto text = Engine::Resources::Read(path, {".json"}, error);
            if (!text) {
                Engine::Log::Error("RESOURCE: {}: string list {}", path, error);
                return nullptr;
            }
            return FromJson(*text, path);
        });
}

}  // namespace Orvo
