#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/Component.h"
#include "engine/core/FieldCopy.h"

namespace Engine {

/// Stable type names, factories and copiers of every serialisable component type.
/// Types register once, at start-up (RegisterEngineTypes, the game's Boot).
class ComponentRegistry {
public:
    struct Entry {
        std::string name;
        std::type_index type;
        std::function<std::unique_ptr<Component>()> create;
        std::function<std::unique_ptr<Component>(const Component&)> clone;
    };

    /// Registers T. A copy is a fresh T given the original's declared fields (FieldCopy), so
    /// runtime state (tweens, counters, caches) is never copied.
    template <class T>
    static void Register(std::string name) {
        Add(Entry{std::move(name), std::type_index(typeid(T)),
                  [] { return std::unique_ptr<Component>(std::make_unique<T>()); },
                  [](const Component& c) {
                      auto copy = std::make_unique<T>();
                      FieldCopy::Copy(c, *copy);
                      return std::unique_ptr<Component>(std::move(copy));
                  }});
    }

    static const Entry* Find(std::string_view name);
    static const Entry* Find(const std::type_index& type);
    /// The registered name of a component's type, else its demangled C++ name.
    static std::string NameOf(const Component& component);
    /// A copy of the component with its serialised state; nullptr (and an error line) for a
    /// type that was never registered.
    static std::unique_ptr<Component> Clone(const Component& component);

private:
    static void Add(Entry entry);
};

/// "Orvo.Profile" for Orvo::Profile: the type's full name with '.' between namespaces.
std::string FullTypeName(const std::type_info& type);

/// Registers the core's own component types (Transform, MissingComponent).
void RegisterCoreTypes();

}  // namespace Engine
