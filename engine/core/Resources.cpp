#include "engine/core/Resources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/ProgramState.h"

namespace Engine {
namespace {

struct Cache {
    std::string root = "assets";  // until the program sets the folder it found
    std::map<std::type_index, Resources::AnyLoader> loaders;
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
    GetCache().root = std::move(directory);
    GetCache().entries.clear();
}

const std::string& Resources::Root() {
    return GetCache().root;
}

std::optional<std::string> Resources::FindFile(std::string_view path,
                                               std::initializer_list<const char*> extensions) {
    if (!IsSafePath(path)) {
        return std::nullopt;
    }
    for (const char* ext : extensions) {
        std::string file = Root() + "/" + std::string(path) + ext;
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) {
            return file;
        }
    }
    return std::nullopt;
}

bool Resources::Exists(std::string_view path, const char* extension) {
    return FindFile(path, {extension}).has_value();
}

std::optional<std::string> Resources::ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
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
    if (loaded) {
        cache.entries.emplace(std::move(key), loaded);
    }
    return loaded;
}

void Resources::Unload(std::string_view path) {
    auto& entries = GetCache().entries;
    for (auto it = entries.begin(); it != entries.end();) {
        it = it->first.second == path ? entries.erase(it) : std::next(it);
    }
}

void Resources::UnloadUnusedAssets() {
    auto& entries = GetCache().entries;
    for (auto it = entries.begin(); it != entries.end();) {
        it = it->second.use_count() == 1 ? entries.erase(it) : std::next(it);
    }
}

void Resources::UnloadAll() {
    GetCache().entries.clear();
}

void RegisterCoreLoaders() {
    Resources::RegisterLoader<TextAsset>([](const std::string& path) -> std::shared_ptr<TextAsset> {
        auto file = Resources::FindFile(path, {".csv", ".txt", ".json"});
        auto text = file ? Resources::ReadFile(*file) : std::nullopt;
        if (!text) {
            Log::Error("RESOURCE: {}: text not found", path);
            return nullptr;
        }
        return std::make_shared<TextAsset>(TextAsset{std::move(*text)});
    });
    Resources::RegisterLoader<Prefab>([](const std::string& path) -> std::shared_ptr<Prefab> {
        auto file = Resources::FindFile(path, {".json"});
        auto text = file ? Resources::ReadFile(*file) : std::nullopt;
        if (!text) {
            Log::Error("RESOURCE: {}: prefab not found", path);
            return nullptr;
        }
        return Prefab::FromText(*text, path);
    });
}

}  // namespace Engine
