// Any text read as a prefab (a level, a skin, a box) builds a hierarchy or fails cleanly, its
// lists of references hold no empty entry, and what it builds copies as Instantiate copies it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "fuzz/FuzzQuiet.h"
#include "game/flow/Boot.h"

namespace {

/// Aborts on an entry of a list of references (a field without a name) that is empty.
class EmptyEntryFinder final : public Engine::FieldWalker {
public:
    using FieldWalker::Field;
    void ObjectField(const char* name, Engine::ObjectId& id,
                     Engine::Object* (*)(Engine::Object*)) override {
        if (!name && id.IsNull()) {
            std::abort();
        }
    }
};

void CheckLists(const Engine::GameObject& object) {
    EmptyEntryFinder finder;
    for (const auto& component : object.GetComponents()) {
        component->VisitFields(finder);
    }
    for (const auto& child : object.GetChildren()) {
        CheckLists(*child);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SilenceLog();
    static const bool registered = (Orvo::Boot(), true);
    (void)registered;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto prefab = Engine::Prefab::FromText(text, "Levels/Fuzz");
    if (!prefab) {
        return 0;
    }
    CheckLists(*prefab->Root());
    const auto copy = Engine::Prefab::Clone(*prefab->Root());
    if (!copy || copy->GetName() != prefab->Root()->GetName() ||
        copy->GetChildren().size() != prefab->Root()->GetChildren().size()) {
        std::abort();
    }
    return 0;
}
