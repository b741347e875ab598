/*
 * Turns resource paths without extension into assets and keeps one shared copy of each loaded
 * resource. A typed load reaches LoadAny, which returns the cached entry or runs the loader
 * registered for that type; the loaders here come back through Read and FindFile to get their
 * bytes. Loaders and entries share one program-wide cache, so a ProgramState::Reset() drops both,
 * and loaders must be registered again before the next load.
 */
#include "engine/core/Resources.h"

#include <map>

#include "engine/core/AssetReader.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/ProgramState.h"

namespace Engine {
namespace {

struct Cache {
    std::map<std::type_index, Resources::AnyLoader> loaders;
    // Keyed by type as well as path, so one path can be cached both as text and as a prefab. The
    // type in the key is also what makes the cast from void in Load valid.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> entries;
};

Cache& GetCache() {
    static Global<Cache> cache;
    return *cache;
}

bool IsSafePath(std::string_view path) {
    // Resource paths are relative and stay inside the assets folder.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) {
        return false;
    }
    size_t start = 0;
    // A trailing slash leaves start equal to the size, where substr still gives an empty part.
    // Only a whole part of ".." is refused: "a/../b" fails, "a..b" passes.
    while (start <= path.size()) {
        const size_t end = path.find('/', start);
        const std::string_view part =
            path.substr(start, end == std::string_view::npos ? path.npos : end - start);
        if (part == "..") {
            return false;
        }
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return true;
}

}  // namespace

void Resources::SetRoot(std::string directory) {
    AssetReader::SetRoot(std::move(directory));
    // Entries are keyed by path relative to the root, so old ones would answer for the new folder.
    // Loaders stay.
    GetCache().entries.clear();
}

const std::string& Resources::Root() {
    return AssetReader::Root();
}

std::optional<std::string> Resources::FindFile(std::string_view path,
                                               std::initializer_list<const char*> extensions) {
    if (!IsSafePath(path)) {
        return std::nullopt;
    }
    for (const char* ext : extensions) {
        std::string name = std::string(path) + ext;
        if (AssetReader::Exists(name)) {
            return name;
        }
    }
    return std::nullopt;
}

bool Resources::Exists(std::string_view path, const char* extension) {
    return FindFile(path, {extension}).has_value();
}

std::optional<std::string> Resources::Read(std::string_view path,
                                           std::initializer_list<const char*> extensions,
                                           std::string& error) {
    const auto name = FindFile(path, extensions);
    if (!name) {
        // A path refused by IsSafePath ends up here too, with the same message.
        error = "not found";
        return std::nullopt;
    }
    return AssetReader::Read(*name, error);
}

std::optional<std::string> Resources::ReadFile(const std::string& file) {
    std::string error;
    return AssetReader::ReadFile(file, error);
}

void Resources::AddLoader(std::type_index type, AnyLoader loader) {
    GetCache().loaders[type] = std::move(loader);
}

std::shared_ptr<void> Resources::LoadAny(std::type_index type, std::string_view path) {
    Cache& cache = GetCache();
    auto key = std::make_pair(type, std::string(path));
    auto it = cache.entries.find(key);
    if (it != cache.entries.end()) {
        return it->second;
    }
    auto loader = cache.loaders.find(type);
    if (loader == cache.loaders.end()) {
        Log::Error("RESOURCE: {}: no loader for this kind of resource", path);
        return nullptr;
    }
    std::shared_ptr<void> loaded = loader->second(key.second);
    // A failure isn't cached, so the next load of the same path runs the loader again.
    if (loaded) {
        cache.entries.emplace(std::move(key), loaded);
    }
    return loaded;
}

void Resources::Unload(std::string_view path) {
    auto& entries = GetCache().entries;
    for (auto it = entries.begin(); it != entries.end();) {
        // Drops the path for every type it was loaded as.
        it = it->first.second == path ? entries.erase(it) : std::next(it);
    }
}

void Resources::UnloadUnusedAssets() {
    auto& entries = GetCache().entries;
    for (auto it = entries.begin(); it != entries.end();) {
        // A count of 1 means that only the cache holds the resource.
        it = it->second.use_count() == 1 ? entries.erase(it) : std::next(it);
    }
}

void Resources::UnloadAll() {
    GetCache().entries.clear();
}

void RegisterCoreLoaders() {
    Resources::RegisterLoader<TextAsset>([](const std::string& path) -> std::shared_ptr<TextAsset> {
        std::string error;
        // The order decides when several exist: with both "A.csv" and "A.json", "A" loads the csv.
        auto text = Resources::Read(path, {".csv", ".txt", ".json"}, error);
        if (!text) {
            Log::Error("RESOURCE: {}: text {}", path, error);
            return nullptr;
        }
        return std::make_shared<TextAsset>(TextAsset{std::move(*text)});
    });
    Resources::RegisterLoader<Prefab>([](const std::string& path) -> std::shared_ptr<Prefab> {
        std::string error;
        auto text = Resources::Read(path, {".json"}, error);
        if (!text) {
            Log::Error("RESOURCE: {}: prefab {}", path, error);
            return nullptr;
        }
        // A null result becomes an empty shared_ptr, which LoadAny doesn't cache.
        return Prefab::FromText(*text, path);
    });
}

}  // namespace Engine
