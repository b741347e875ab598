#include "game/data/SkinCatalog.h"

namespace Orvo {
namespace {

const SkinCatalog* registered = nullptr;

}  // namespace

const SkinCatalog* SkinCatalog::Get() {
    return registered;
}

void SkinCatalog::Set(const SkinCatalog* catalog) {
    registered = catalog;
}

}  // namespace Orvo
