#pragma once

#include <cstddef>
#include <string>

namespace Orvo {

/// The shop's ordered skin catalogue as the profile needs it: how many skins and their ids.
/// The shop registers itself here; until one does, the catalogue is empty.
class SkinCatalog {
public:
    virtual ~SkinCatalog() = default;

    virtual size_t SkinCount() const = 0;
    /// Id of skin `index` (< SkinCount()).
    virtual const std::string& SkinId(size_t index) const = 0;

    /// The registered catalogue, or nullptr.
    static const SkinCatalog* Get();
    /// Registers the catalogue (not owned; the shop clears it before it goes).
    static void Set(const SkinCatalog* catalog);
};

}  // namespace Orvo
