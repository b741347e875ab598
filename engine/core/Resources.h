#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/Prefab.h"

namespace Engine {

/// A text resource ("LevelList", "Localization").
struct TextAsset {
    std::string text;
};

/// Shipped resources addressed by path without extension ("Levels/L01", "Audio/success"),
/// read through the AssetReader and cached until unloaded.
class Resources {
public:
    /// Builds a resource of type T from its path; nullptr when it cannot.
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const std::string& path)>;

    static void SetRoot(std::string directory);
    static const std::string& Root();

    /// The asset behind a resource path ("Levels/L01.json"), trying each extension in order.
    static std::optional<std::string> FindFile(std::string_view path,
                                               std::initializer_list<const char*> extensions);
    static bool Exists(std::string_view path, const char* extension);
    /// The bytes of the first asset found for the extensions; nullopt with `error` saying
    /// why ("not found", too large…).
    static std::optional<std::string> Read(std::string_view path,
                                           std::initializer_list<const char*> extensions,
                                           std::string& error);
    /// Reads a whole file by path (a file outside the assets); nullopt when it cannot.
    static std::optional<std::string> ReadFile(const std::string& file);

    /// Registers how resources of type T are made (engine subsystems call this once).
    template <class T>
    static void RegisterLoader(Loader<T> loader) {
        AddLoader(std::type_index(typeid(T)),
                  [loader = std::move(loader)](const std::string& path) -> std::shared_ptr<void> {
                      return loader(path);
                  });
    }

    /// The cached or freshly loaded resource; nullptr with one error line when missing.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadAny(std::type_index(typeid(T)), path));
    }
    static std::shared_ptr<TextAsset> LoadText(std::string_view path) {
        return Load<TextAsset>(path);
    }
    static std::shared_ptr<Prefab> LoadPrefab(std::string_view path) { return Load<Prefab>(path); }

    /// Forgets one cached resource (holders keep theirs alive).
    static void Unload(std::string_view path);
    /// Forgets every cached resource nobody else holds.
    static void UnloadUnusedAssets();
    static void UnloadAll();

    using AnyLoader = std::function<std::shared_ptr<void>(const std::string&)>;

private:
    static void AddLoader(std::type_index type, AnyLoader loader);
    static std::shared_ptr<void> LoadAny(std::type_index type, std::string_view path);
};

/// Registers the loaders of text and prefabs.
void RegisterCoreLoaders();

}  // namespace Engine
