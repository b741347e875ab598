/*
 * Holds the program's one registered catalogue pointer and finds skins by walking the ids in shop
 * order, so the first of two equal ids wins.
 */
#include "game/data/SkinCatalog.h"

#include "engine/core/ProgramState.h"

namespace Orvo {
namespace {

const SkinCatalog*& Registered() {
    static Engine::Global<const SkinCatalog*> registered;
    return *registered;
}

}  // namespace

std::optional<size_t> SkinCatalog::Find(std::string_view id) const {
    if (SkinCount() == 0) {
        return std::nullopt;
    }
    for (size_t i = 0; i < SkinCount(); ++i) {
        if (SkinId(i) == id) {
            return i;
        }
    }
    // An unknown id gives the first skin, so 0 does not prove a match.
    return 0;
}

const SkinCatalog* SkinCatalog::Get() {
    return Registered();
}

void SkinCatalog::Set(const SkinCatalog* catalog) {
    Registered() = catalog;
}

}  // namespace Orvo
