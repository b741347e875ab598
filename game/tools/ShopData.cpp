/*
 * Loads the catalogue prefab and returns a pointer to the component inside it, so the caller must
 * keep `holder` while using the result.
 */
#include "game/tools/ShopData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"

namespace Orvo {

const ShopData* ShopData::Load(std::shared_ptr<Engine::Prefab>& holder, std::string_view user) {
    holder = Engine::Resources::LoadPrefab(RESOURCE);
    const ShopData* catalogue = holder ? holder->Root()->GetComponent<ShopData>() : nullptr;
    // A null `holder` returns null without this message.
    if (holder && !catalogue) {
        Engine::Log::Error("{}: {} holds no ShopData", user, RESOURCE);
    }
    return catalogue;
}

}  // namespace Orvo
