#pragma once

namespace Orvo {

/// The game's layer table.
struct Layers {
    /// The piping bag's collider; obstacles and keys react only to it.
    static constexpr int Pastry = 11;
    /// What only the shop's sample camera draws: the sample bag and its strokes.
    static constexpr int BrushPreview = 12;
};

}  // namespace Orvo
