#pragma once

#include <any>

#include "game/frame/Singleton.h"
#include "game/screens/SceneID.h"

namespace Orvo {

/// Navigation between the game's screens. For now it only loads a screen's scene resource
/// on top of the loaded scenes; the request queue, the screen stacks and the back key come
/// with the screen controllers.
class SceneManager : public Singleton<SceneManager> {
public:
    /// Opens a screen: logs the request and loads its scene resource additively when one
    /// exists. `data` and `openType` take effect once the screen controllers exist.
    void OpenScene(SceneID sceneId, std::any data, SceneOpenType openType);
};

}  // namespace Orvo
