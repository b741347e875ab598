#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "game/frame/Singleton.h"

namespace Engine {
class GameObject;
class Material;
class Prefab;
}  // namespace Engine

namespace Orvo {

class CakeRenderer;
class Drawing;
class Guideline;
class Level;

/// The names of the cake boxes.
struct BoxData {
    std::vector<std::string> boxes;

    void VisitFields(Engine::FieldVisitor& v) { v.Field("boxes", boxes); }
};

/// Holder of the level list and of the templates and materials that levels share.
/// Its templates come from "Templates/Guideline", "Templates/Drawing",
/// "Templates/CakeRenderer", "Templates/BrushMaterial" and its materials from "Materials/Cake",
/// "Materials/Disk", "Materials/Box", and the box names from "BoxData".
class AssetManager final : public Singleton<AssetManager> {
public:
    AssetManager() = default;

    /// Loads the level list and the shared templates.
    void Awake() override;

    /// The level names in play order, loaded on first use.
    static const std::vector<std::string>& LevelList();
    /// Loads the list from "NewLevelList" (remote NewLevelDesign on) or "LevelList", once.
    static void LoadCsv();
    /// The "Level" column of the text resource `csvFile`.
    static std::vector<std::string> LoadCsv(std::string_view csvFile);

    /// The level asset for the profile's level number (the list wraps around). A level that
    /// cannot load is skipped: the profile moves on to the next one, and when the list comes
    /// round to it again it is skipped without loading (its error was said once). With no
    /// playable level at all, nullptr, and the run is asked to end with exit code 1 and a message.
    const Level* GetLevel();
    /// Name of the level asset for `level` (1-based; the list wraps around); "" when empty.
    static std::string LevelName(int level);

    /// A copy of the guideline template under `parent`.
    Guideline* NewGuideline(Engine::GameObject* parent) const;
    /// A copy of the drawing template under `parent`.
    Drawing* NewDrawing(Engine::GameObject* parent) const;

    const std::shared_ptr<Engine::Material>& CakeMaterial() const { return cakeMaterial; }
    const std::shared_ptr<Engine::Material>& DiskMaterial() const { return diskMaterial; }
    const std::shared_ptr<Engine::Material>& BoxMaterial() const { return boxMaterial; }
    /// The renderer template of cakes.
    const CakeRenderer* GetCakeRenderer() const;
    /// The object carrying the default skin's brush material (the tools read it).
    Engine::GameObject* BrushMaterialTemplate() const;
    const std::vector<std::string>& Boxes() const { return boxData.boxes; }

private:
    /// The level asset "Levels/" + `name`; nullptr with one error line when it cannot load.
    static const Level* LoadLevel(const std::string& name);

    // Loaded once per run, whichever asset manager asks first.
    static std::vector<std::string>& LoadedList();

    std::shared_ptr<Engine::Prefab> guideline;
    std::shared_ptr<Engine::Prefab> drawing;
    std::shared_ptr<Engine::Material> cakeMaterial;
    std::shared_ptr<Engine::Material> diskMaterial;
    std::shared_ptr<Engine::Material> boxMaterial;
    std::shared_ptr<Engine::Prefab> cakeRenderer;
    BoxData boxData;
    std::shared_ptr<Engine::Prefab> brushMaterial;
    /// The levels of this run that could not load or play.
    std::set<std::string, std::less<>> unplayable;
};

}  // namespace Orvo
