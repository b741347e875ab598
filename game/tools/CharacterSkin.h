#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "game/tools/ShopItemData.h"

namespace Engine {
class Prefab;
}  // namespace Engine

namespace Orvo {

class BrushMaterial;

/// A piping-bag skin of the catalogue: the bag to load and the brush material it decorates with.
struct CharacterSkin : ShopItemData {
    /// Resource path of the prefab that holds this skin's brush material (usually the skin
    /// itself, "PastrySkins/" + name).
    std::string brushMaterialPath;
    /// The piping-bag skin to load ("PastrySkins/" + name).
    std::string name;
    /// Colour of the brush stroke in the shop's sample.
    Engine::Color color{1, 1, 1, 1};

    void VisitFields(Engine::FieldVisitor& v) {
        ShopItemData::VisitFields(v);
        v.Field("brushMaterial", brushMaterialPath);
        v.Field("name", name);
        v.Field("color", color);
    }

    /// The brush material of this skin, loaded on first use; null (with one log line) when
    /// its prefab is missing or holds none.
    BrushMaterial* GetBrushMaterial() const;

private:
    mutable std::shared_ptr<Engine::Prefab> brushMaterialPrefab;
};

}  // namespace Orvo
