#pragma once

#include <string>

namespace Orvo {

class PastryBag;

/// The player's piping-bag skin, put on for one scene: the bag wears it and every brush pipes
/// with its brush material. A skin the catalogue does not know leaves the bag in "Default" and
/// the brushes with the default material.
class WornSkin {
public:
    /// Dresses `bag` (may be null) in the skin of `id` and puts its brush material in force.
    static void PutOn(const std::string& id, PastryBag* bag);
};

}  // namespace Orvo
