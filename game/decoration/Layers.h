#pragma once

namespace Orvo {

/// The game's layer table.
struct Layers {
    /// The piping bag's collider; obstacles and keys react only to it.
    static constexpr int Pastry = 11;
};

}  // namespace Orvo
