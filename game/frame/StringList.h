#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"

namespace Orvo {

/// A stored list of texts, loaded as a resource from JSON: {"strings": ["a", "b"]}.
struct StringList {
    std::vector<std::string> strings;

    int Count() const { return static_cast<int>(strings.size()); }
    const std::string& operator[](int index) const { return strings[static_cast<size_t>(index)]; }
    /// True when some entry equals `name` exactly (case-sensitive).
    bool Contains(std::string_view name) const;

    void VisitFields(Engine::FieldVisitor& v) { v.Field("strings", strings); }

    /// The list in a resource text; nullptr with one error line when it is not such a list.
    static std::shared_ptr<StringList> FromJson(std::string_view text, std::string_view source);
    /// Lets Resources::Load<StringList>(path) read "path.json".
    static void RegisterLoader();
};

}  // namespace Orvo
