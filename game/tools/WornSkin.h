#pragma once

#include <memory>
#include <string>

namespace Engine {
class Prefab;
}  // namespace Engine

namespace Orvo {

class PastryBag;

/// The player's piping-bag skin, put on for one scene: the bag wears it and every brush pipes
/// with its brush material. A skin the catalogue does not know leaves the bag in "Default" and
/// the brushes with the default material.
class WornSkin {
public:
    /// Dresses `bag` (may be null) in the skin of `id` and puts its brush material in force.
    void PutOn(const std::string& id, PastryBag* bag);

private:
    /// The skin catalogue, held while the brushes pipe with one of its brush materials.
    std::shared_ptr<Engine::Prefab> shopData;
};

}  // namespace Orvo
