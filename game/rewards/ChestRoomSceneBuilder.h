#pragma once

namespace Engine {
class Scene;
}  // namespace Engine

namespace Orvo {

/// Builds the chest room: the best reward advertised at the top, nine chests in a 3 x 3 grid,
/// the three keys, the video offer and the close control, on a 1080 x 1920 reference screen.
class ChestRoomSceneBuilder {
public:
    static void Build(Engine::Scene& scene);
};

}  // namespace Orvo
