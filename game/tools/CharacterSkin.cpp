/*
 * Finds a skin's brush material inside its prefab, which is cached for later calls.
 */
#include "game/tools/CharacterSkin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "game/tools/BrushMaterial.h"

namespace Orvo {

BrushMaterial* CharacterSkin::GetBrushMaterial() const {
    // An empty path skips loading. While the cache stays empty, each call tries the load again.
    if (!brushMaterialPrefab && !brushMaterialPath.empty()) {
        brushMaterialPrefab = Engine::Resources::LoadPrefab(brushMaterialPath);
    }
    // The cached prefab owns this component; callers only borrow the pointer.
    BrushMaterial* material =
        brushMaterialPrefab
            ? brushMaterialPrefab->Root()->GetComponentInChildren<BrushMaterial>(true)
            : nullptr;
    if (!material) {
        Engine::Log::Error("SHOP: skin {}: no brush material in \"{}\"", id, brushMaterialPath);
    }
    return material;
}

}  // namespace Orvo
