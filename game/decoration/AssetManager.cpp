/*
 * Loads what cakes share (level names from a CSV list, prefab templates, materials and box names)
 * and picks the level to play. Awake fills the members, and the accessors then return the loaded
 * assets or copies of them placed under a parent. The level names live in one static list that
 * fills on first use, so LevelList and LevelName work without an instance. GetLevel turns the
 * profile's level number into a name and loads that prefab, moving the profile past names that
 * fail and remembering them in a set.
 */
#include "game/decoration/AssetManager.h"

#include <nlohmann/json.hpp>

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Resources.h"
#include "engine/platform/QuitSignal.h"
#include "engine/render/Material.h"
#include "game/data/Config.h"
#include "game/data/Profile.h"
#include "game/decoration/CakeRenderer.h"
#include "game/decoration/Drawing.h"
#include "game/decoration/Guideline.h"
#include "game/decoration/Level.h"
#include "game/frame/CSVReader.h"

namespace Orvo {

namespace {

constexpr const char* LEVEL_COLUMN = "Level";
constexpr const char* NO_LEVEL_MESSAGE =
    "No level of the game can be loaded, so it cannot start. Reinstalling it should help.";

// Asks whether the file exists before loading it, so an absent template gives null here and is
// dealt with where it is used.
std::shared_ptr<Engine::Prefab> LoadTemplate(const char* path) {
    return Engine::Resources::Exists(path, ".json") ? Engine::Resources::LoadPrefab(path) : nullptr;
}

// Null stands both for a prefab that did not load and for a root without the component, so callers
// that must tell the two apart also test the prefab.
template <class T>
T* RootComponent(const std::shared_ptr<Engine::Prefab>& prefab) {
    return prefab ? prefab->Root()->GetComponent<T>() : nullptr;
}

// `what` only names the template in the error line. The result is null when there is nothing to
// copy, so callers have to check it.
template <class T>
T* CopyUnder(const std::shared_ptr<Engine::Prefab>& prefab, Engine::GameObject* parent,
             const char* what) {
    const T* templ = RootComponent<T>(prefab);
    if (!templ) {
        Engine::Log::Error("ASSETS: no {} template", what);
        return nullptr;
    }
    return Engine::Instantiate(*templ, parent);
}

/// The box names of "BoxData"; an empty list, with one error line, when it is missing or bad.
std::vector<std::string> LoadBoxNames() {
    std::string error;
    const auto text = Engine::Resources::Read("BoxData", {".json"}, error);
    // With exceptions switched off, broken JSON comes back as a discarded value, and a file that
    // was not read becomes a null one. is_object() is false for both, so either way the list stays
    // empty.
    const nlohmann::json doc =
        text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    std::vector<std::string> names;
    if (doc.is_object() && doc.contains("boxes") && doc["boxes"].is_array()) {
        for (const nlohmann::json& entry : doc["boxes"]) {
            // Entries that are empty or not text are dropped and the rest kept: ["A", 3, ""] gives
            // just "A".
            if (entry.is_string() && !entry.get<std::string>().empty()) {
                names.push_back(entry.get<std::string>());
            }
        }
    }
    if (names.empty()) {
        Engine::Log::Error("ASSETS: BoxData: no box names; no cake boxes are given out");
    }
    return names;
}

}  // namespace

void AssetManager::Awake() {
    LoadCsv();
    guideline = LoadTemplate("Templates/Guideline");
    drawing = LoadTemplate("Templates/Drawing");
    cakeRenderer = LoadTemplate("Templates/CakeRenderer");
    brushMaterial = LoadTemplate("Templates/BrushMaterial");
    cakeMaterial = Engine::Resources::Load<Engine::Material>("Materials/Cake");
    diskMaterial = Engine::Resources::Load<Engine::Material>("Materials/Disk");
    boxMaterial = Engine::Resources::Load<Engine::Material>("Materials/Box");
    boxData.boxes = LoadBoxNames();
}

const std::vector<std::string>& AssetManager::LevelList() {
    LoadCsv();
    return LoadedList();
}

std::vector<std::string>& AssetManager::LoadedList() {
    static Engine::Global<std::vector<std::string>> list;
    return *list;
}

void AssetManager::LoadCsv() {
    // A filled list is kept, so changing the design setting later does not swap the levels. An
    // empty result is not kept: the next call reads the file again.
    if (!LoadedList().empty()) {
        return;
    }
    const Config* config = Config::Instance();
    // Without a Config the plain "LevelList" is chosen, so Config has to exist before the first
    // call for the new design to count.
    const bool newDesign = config && config->NewLevelDesign();
    LoadedList() = LoadCsv(newDesign ? "NewLevelList" : "LevelList");
}

std::vector<std::string> AssetManager::LoadCsv(std::string_view csvFile) {
    std::vector<std::string> list;
    list.reserve(100);
    const std::shared_ptr<Engine::TextAsset> text = Engine::Resources::LoadText(csvFile);
    if (!text) {
        return list;  // Resources has logged the missing file
    }
    std::map<std::string, size_t, std::less<>> columns;
    // The first row maps column names to positions, and later rows use that map: after the header
    // "Id,Level", the row "7,Rose" adds "Rose". If a header name appears twice, the later column
    // wins.
    CSVReader::LoadFromString(text->text, [&](int line, const std::vector<std::string>& cells) {
        if (line == 0) {
            for (size_t i = 0; i < cells.size(); ++i) {
                if (!cells[i].empty()) {
                    columns[cells[i]] = i;
                }
            }
            return;
        }
        const auto column = columns.find(LEVEL_COLUMN);
        // A row too short to reach the column is passed over and takes up no level number.
        if (column != columns.end() && column->second < cells.size()) {
            list.push_back(cells[column->second]);
        }
    });
    if (columns.find(LEVEL_COLUMN) == columns.end()) {
        Engine::Log::Error("ASSETS: {}: no \"Level\" column; the level list is empty", csvFile);
    }
    return list;
}

std::string AssetManager::LevelName(int level) {
    const std::vector<std::string>& list = LevelList();
    if (list.empty()) {
        return {};
    }
    const int n = static_cast<int>(list.size());
    // The remainder of a negative number is negative in C++, hence the added n and the second
    // remainder. With 3 names, level 4 gives index 0, and level 0 gives (-1 + 3) % 3 = 2.
    const int index = ((level - 1) % n + n) % n;
    return list[static_cast<size_t>(index)];
}

const Level* AssetManager::LoadLevel(const std::string& name) {
    const std::shared_ptr<Engine::Prefab> prefab = Engine::Resources::LoadPrefab("Levels/" + name);
    const Level* level = RootComponent<Level>(prefab);
    if (prefab && !level) {
        Engine::Log::Error("ASSETS: Levels/{}: no Level at the root", name);
    } else if (level && !level->PlayableCake()) {
        // Its faces may all point at nothing: the loader has warned of each reference.
        Engine::Log::Error("ASSETS: Levels/{}: no cake with faces; nothing to play", name);
        return nullptr;
    }
    return level;
}

const Level* AssetManager::GetLevel() {
    Profile* profile = Profile::Instance();
    const size_t count = LevelList().size();
    if (count == 0) {
        Engine::Log::Error("ASSETS: the level list is empty; no level to play");
    }
    // Each level that cannot load has logged why; the player moves on to the next one.
    for (size_t tried = 0; tried < count; ++tried) {
        const std::string name = LevelName(profile->Level());
        // Failures are remembered by name, so a name listed twice is loaded only once if it fails.
        if (!unplayable.count(name)) {
            if (const Level* level = LoadLevel(name)) {
                return level;
            }
            unplayable.insert(name);
        }
        Engine::Log::Warning("ASSETS: level {} skipped", profile->Level());
        profile->AddLevels(1);
    }
    // Reached when the list is empty or when as many levels as it holds were skipped in this call.
    Engine::QuitSignal::Request(1, NO_LEVEL_MESSAGE);
    return nullptr;
}

Guideline* AssetManager::NewGuideline(Engine::GameObject* parent) const {
    return CopyUnder<Guideline>(guideline, parent, "guideline");
}

Drawing* AssetManager::NewDrawing(Engine::GameObject* parent) const {
    return CopyUnder<Drawing>(drawing, parent, "drawing");
}

// This is the shared template itself, not a copy; Cake instantiates it before changing anything.
const CakeRenderer* AssetManager::GetCakeRenderer() const {
    return RootComponent<CakeRenderer>(cakeRenderer);
}

Engine::GameObject* AssetManager::BrushMaterialTemplate() const {
    return brushMaterial ? brushMaterial->Root() : nullptr;
}

}  // namespace Orvo
