#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Orvo {

/// The shop's ordered skin catalogue as the profile needs it: how many skins and their ids.
/// The shop registers itself here; until one does, the catalogue is empty.
class SkinCatalog {
public:
    virtual ~SkinCatalog() = default;

    virtual size_t SkinCount() const = 0;
    /// Id of skin `index` (< SkinCount()).
    virtual const std::string& SkinId(size_t index) const = 0;
    /// The shop's lookup: the index of the skin with this id, else 0; nothing when empty.
    std::optional<size_t> Find(std::string_view id) const;

    /// The registered catalogue, or nullptr.
    static const SkinCatalog* Get();
    /// Registers the catalogue (not owned; the shop clears it before it goes).
    static void Set(const SkinCatalog* catalog);
};

}  // namespace Orvo
