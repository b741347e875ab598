/*
 * Keeps the process-wide catalogue pointer and finds a catalogue's skins by id with a linear
 * search.
 */
#include "game/data/SkinCatalog.h"

namespace Orvo {
namespace {

const SkinCatalog* registered = nullptr;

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
    // An unknown id gives the first skin, the same result as a match at index 0.
    return 0;
}

const SkinCatalog* SkinCatalog::Get() {
    return registered;
}

void SkinCatalog::Set(const SkinCatalog* catalog) {
    registered = catalog;
}

}  // namespace Orvo
