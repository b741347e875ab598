#pragma once

namespace Engine {
class Scene;
}  // namespace Engine

namespace Orvo {

/// Builds the shop scene: the sliding panel with the sample's picture, the paged tiles, the
/// page dots and the unlock, video and close buttons, and the sample surface that the
/// picture's camera sees on the brush-preview layer.
class ShopSceneBuilder {
public:
    /// Tiles on one page, side by side.
    static constexpr int TILES_PER_PAGE = 3;
    static constexpr float TILE_PITCH = 340;
    /// Far from the level behind the shop, so that only the sample's camera sees the sample.
    static constexpr float SAMPLE_X = 60;

    static void Build(Engine::Scene& scene);
};

}  // namespace Orvo
