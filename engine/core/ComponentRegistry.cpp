/*
 * Keeps the table of component types that can be looked up by name or by C++ type. Register calls
 * feed Add, which stores each entry once and indexes it both ways; NameOf and Clone then start
 * from a live component and find its entry through its runtime type. Types must be registered
 * before they can be cloned, while naming falls back to the C++ type name.
 */
#include "engine/core/ComponentRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <vector>

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MissingComponent.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Transform.h"

namespace Engine {
namespace {

struct Tables {
    // Owns the entries. Each is allocated separately, so the raw pointers in both maps stay valid
    // when the vector grows.
    std::vector<std::unique_ptr<ComponentRegistry::Entry>> entries;
    std::map<std::string, ComponentRegistry::Entry*, std::less<>> byName;
    std::map<std::type_index, ComponentRegistry::Entry*> byType;
};

Tables& GetTables() {
    static Global<Tables> tables;
    return *tables;
}

}  // namespace

void ComponentRegistry::Add(Entry entry) {
    Tables& t = GetTables();
    if (t.byName.count(entry.name)) {
        return;  // registering twice (tests, repeated start-up) keeps the first
    }
    t.entries.push_back(std::make_unique<Entry>(std::move(entry)));
    Entry* e = t.entries.back().get();
    t.byName[e->name] = e;
    // emplace keeps an existing entry: a type registered under two names is found by both, but
    // NameOf and Clone use the first.
    t.byType.emplace(e->type, e);
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) {
    const Tables& t = GetTables();
    auto it = t.byName.find(name);
    return it == t.byName.end() ? nullptr : it->second;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(const std::type_index& type) {
    const Tables& t = GetTables();
    auto it = t.byType.find(type);
    return it == t.byType.end() ? nullptr : it->second;
}

std::string ComponentRegistry::NameOf(const Component& component) {
    // typeid on a reference to a polymorphic object gives its dynamic type, so a component passed
    // as its base is still found under its own type.
    if (const Entry* e = Find(std::type_index(typeid(component)))) {
        return e->name;
    }
    return FullTypeName(typeid(component));
}

std::unique_ptr<Component> ComponentRegistry::Clone(const Component& component) {
    const Entry* e = Find(std::type_index(typeid(component)));
    if (!e) {
        // The owner may be null for an unattached component, hence the "?". Callers must expect a
        // null result.
        Log::Error("OBJECT: {}: component type {} is not registered and cannot be copied",
                   component.GetGameObject() ? component.GetGameObject()->GetName() : "?",
                   FullTypeName(typeid(component)));
        return nullptr;
    }
    return e->clone(component);
}

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // Falls back to the raw mangled name when demangling fails.
    std::string name = status == 0 && demangled ? demangled : type.name();
    // __cxa_demangle allocates with malloc, so the buffer needs free; after a failure the pointer
    // is null, which free accepts.
    std::free(demangled);
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        // Turns each "::" into one dot, skipping the second colon: "Engine::Animator" becomes
        // "Engine.Animator". A single colon is kept.
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out += '.';
            ++i;
        } else {
            out += name[i];
        }
    }
    return out;
}

// Can be called repeatedly, since Add ignores names it already has.
void RegisterCoreTypes() {
    ComponentRegistry::Register<Transform>("Transform");
    ComponentRegistry::Register<MissingComponent>("MissingComponent");
    ComponentRegistry::Register<Animator>("Animator");
}

}  // namespace Engine
