/*
 * Loads the skins, boxes, templates and reward props through the game's own resource code and
 * turns whatever is absent or incomplete into faults on the shared LevelChecker. Check runs four
 * independent passes, which all go through Load for prefabs; the skin and box passes also use
 * NeedSprite for pictures. A problem is recorded and the pass goes on where it can, so one run
 * shows as many faults as possible. Boxes hand their faces back to the LevelChecker, which applies
 * the same path and obstacle rules as for levels.
 */
#include "authoring/CatalogueChecker.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string_view>
#include <vector>

#include "authoring/LevelChecker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngFile.h"
#include "game/decoration/CakeSurface.h"
#include "game/gameplay/CakeBox.h"
#include "game/rewards/BoxCollection.h"
#include "game/rewards/RewardStage.h"
#include "game/tools/PastryHard.h"
#include "game/tools/PastrySkin.h"
#include "game/tools/PastrySoft.h"
#include "game/tools/ShopData.h"

namespace Authoring {

namespace {

/// Places in the catalogue that other screens take skins from.
constexpr size_t BOX_BRUSH_INDEX = 4;
// Also the highest fixed index, so the catalogue must hold at least 5 + 1 = 6 skins.
constexpr size_t FIRST_GIFT_INDEX = 5;

std::string AssetFile(const std::string& path) {
    return "assets/" + path + ".json";
}

}  // namespace

void CatalogueChecker::Check() {
    CheckSkins();
    CheckBoxes();
    CheckTemplates();
    CheckRewardProps();
}

// A missing prefab is charged to `file`, the place that names it, while log lines from the load
// are charged to the prefab's own file. The result can be null and callers have to test it;
// component pointers taken from it are good only while the returned pointer is held.
std::shared_ptr<Engine::Prefab> CatalogueChecker::Load(const std::string& path,
                                                       const std::string& file) {
    if (!Engine::Resources::Exists(path, ".json")) {
        checker.Fail(file, "missing resource " + path);
        return nullptr;
    }
    Engine::LogCapture capture;
    std::shared_ptr<Engine::Prefab> prefab = Engine::Resources::LoadPrefab(path);
    for (const std::string& line : capture.Lines()) {
        checker.Fail(AssetFile(path), line);
    }
    return prefab;
}

// An unreadable picture is a fault of the file that names it; one that can be read but is refused
// by the game's PNG reader is a fault of the picture itself.
void CatalogueChecker::NeedSprite(const std::string& name, const std::string& file) {
    const std::string path = "Sprites/" + name;
    std::string error;
    const auto bytes = Engine::Resources::Read(path, {".png"}, error);
    if (!bytes) {
        checker.Fail(file, "missing resource " + path + " (" + error + ")");
    } else if (const std::string refusal = Engine::PngFile::Refusal(*bytes); !refusal.empty()) {
        checker.Fail("assets/" + path + ".png", "the game refuses this picture: " + refusal);
    }
}

void CatalogueChecker::CheckSkins() {
    const std::string file = AssetFile(Orvo::ShopData::RESOURCE);
    const std::shared_ptr<Engine::Prefab> prefab = Load(Orvo::ShopData::RESOURCE, file);
    const auto* data = prefab ? prefab->Root()->GetComponent<Orvo::ShopData>() : nullptr;
    if (!data) {
        checker.Fail(file, "no ShopData at the root");
        return;
    }
    const std::vector<Orvo::CharacterSkin>& skins = data->characterSkins;
    // This branch also catches an empty list, so the `else` can read the first skin without a
    // further test. Too few skins is no reason to stop: those present are still checked below.
    if (skins.size() <= FIRST_GIFT_INDEX) {
        checker.Fail(file,
                     fmt::format("{} skins; the box brush and the first gift need at least {}",
                                 skins.size(), FIRST_GIFT_INDEX + 1));
    } else if (skins[0].id != "Default") {
        checker.Fail(file, "the first skin is \"" + skins[0].id + "\", not \"Default\"");
    }
    std::set<std::string> ids;
    bool hard = false;
    bool soft = false;
    for (const Orvo::CharacterSkin& skin : skins) {
        // The set's insert reports false for an id it already holds, so a triple id gives two
        // faults.
        if (!ids.insert(skin.id).second) {
            checker.Fail(file, "skin id \"" + skin.id + "\" appears twice");
        }
        NeedSprite(skin.image, file);
        // A skin without a name uses the prefab "PastrySkins/Default".
        const std::string path = "PastrySkins/" + (skin.name.empty() ? "Default" : skin.name);
        const std::shared_ptr<Engine::Prefab> bag = Load(path, file);
        if (bag && !bag->Root()->GetComponent<Orvo::PastrySkin>()) {
            checker.Fail(AssetFile(path), "no PastrySkin at the root");
        }
        // Gathered over the whole catalogue: one bag of each kind is enough, and a bag that failed
        // to load counts for neither.
        hard = hard || (bag && bag->Root()->GetComponent<Orvo::PastryHard>());
        soft = soft || (bag && bag->Root()->GetComponent<Orvo::PastrySoft>());
        // These lines are not turned into faults; a null material gives the single fault below
        // instead.
        Engine::LogCapture capture;
        if (!skin.GetBrushMaterial()) {
            checker.Fail(file, "skin \"" + skin.id + "\" has no brush material");
        }
    }
    for (const char* needed : {"Glitter", "Pencil"}) {
        if (!ids.count(needed)) {
            checker.Fail(file, fmt::format("no skin \"{}\"", needed));
        }
    }
    if (!hard || !soft) {
        checker.Fail(file, "the catalogue needs a hard and a soft piping bag");
    }
    // The size test keeps the index in range for a short list, which has had its own fault
    // already.
    if (skins.size() > BOX_BRUSH_INDEX && skins[BOX_BRUSH_INDEX].id != "Pencil") {
        checker.Fail(file, "skin 4 decorates the boxes and should be the \"Pencil\"");
    }
}

void CatalogueChecker::CheckBoxes() {
    const std::string file = "assets/BoxData.json";
    std::string error;
    const auto text = Engine::Resources::Read("BoxData", {".json"}, error);
    // With exceptions turned off, malformed text parses to a discarded value, which is not an
    // object. Unreadable text becomes a null value, so both end in the same fault below.
    const nlohmann::json doc =
        text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!doc.is_object() || !doc.contains("boxes") || !doc["boxes"].is_array() ||
        doc["boxes"].empty()) {
        checker.Fail(file, "missing or empty box list (expected {\"boxes\": [name…]})");
        return;
    }
    for (const nlohmann::json& entry : doc["boxes"]) {
        // An entry that is not a string turns into an empty name, and the lookups below then go to
        // the bare "Boxes/" path.
        const std::string name = entry.is_string() ? entry.get<std::string>() : std::string();
        const std::string path = "Boxes/" + name;
        // The box's path serves twice: "Boxes/X" names the prefab, and the picture is read from
        // "Sprites/Boxes/X".
        NeedSprite(path, file);
        const std::shared_ptr<Engine::Prefab> prefab = Load(path, file);
        if (!prefab) {
            continue;
        }
        const Engine::GameObject& root = *prefab->Root();
        const auto* box = root.GetComponent<Orvo::CakeBox>();
        std::vector<Engine::MeshRenderer*> renderers;
        root.GetComponentsInChildren(renderers, true);
        if (!box) {
            checker.Fail(AssetFile(path), "no CakeBox at the root");
        } else if (renderers.size() <= Orvo::CakeBox::BODY || !box->cap || !box->surface ||
                   !box->upgrade) {
            checker.Fail(AssetFile(path),
                         "a box needs a lid, a strap, a body, a cap, a face and "
                         "an upgrade material");
        }
        // Reached even when parts are missing, so a faulty box still has its faces checked.
        checker.CheckSurfaces(AssetFile(path), root);
    }
}

void CatalogueChecker::CheckTemplates() {
    for (const char* path : {"Key", "PastryBag", "BoxFx"}) {
        // Nothing is asked of these prefabs beyond loading without a log line, so the result is
        // dropped.
        Load(path, AssetFile(path));
    }
}

void CatalogueChecker::CheckRewardProps() {
    for (const char* path : Orvo::RewardStage::PROPS) {
        const std::shared_ptr<Engine::Prefab> prefab = Load(path, AssetFile(path));
        // Compared as text; two `const char*` would compare addresses. Every other prop is done
        // once it has loaded.
        if (!prefab || std::string_view(path) != Orvo::RewardStage::SHELF) {
            continue;
        }
        for (size_t i = 0; i < Orvo::BoxCollection::SET_SIZE; ++i) {
            // Each of the SET_SIZE places is looked up by the name the collection itself builds,
            // so a renamed shelf object is found out here.
            if (!prefab->Root()->Find(Orvo::BoxCollection::ShelfPlace(i))) {
                checker.Fail(
                    AssetFile(path),
                    fmt::format("no shelf \"{}\"; the box collection needs {}",
                                Orvo::BoxCollection::ShelfPlace(i), Orvo::BoxCollection::SET_SIZE));
            }
        }
    }
}

}  // namespace Authoring
