/*
 * Looks up a skin by id and applies it in two places, the given bag and the material shared by the
 * brushes.
 */
#include "game/tools/WornSkin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/tools/Brush.h"
#include "game/tools/BrushMaterial.h"
#include "game/tools/CharacterSkin.h"
#include "game/tools/PastryBag.h"
#include "game/tools/ShopManager.h"

namespace Orvo {

void WornSkin::PutOn(const std::string& id, PastryBag* bag) {
    const CharacterSkin* skin = ShopManager::Instance()->GetCharacterSkin(id);
    if (bag) {
        bag->Init(skin && !skin->name.empty() ? skin->name : PastryBag::DEFAULT_SKIN);
    }
    BrushMaterial* material = skin ? skin->GetBrushMaterial() : nullptr;
    // Set even without a bag, so an unknown skin also replaces the material of an earlier one.
    Brush::SetMaterial(material ? material : BrushMaterial::Default());
}

}  // namespace Orvo
