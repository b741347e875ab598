/*
 * Does a frame's work without drawing: it gathers the world, publishes the main light, then
 * notifies the gathered cameras and reports zero draw calls. The light goes out first, so
 * post-render listeners run with this frame's light already published.
 */
#include "engine/render/null/NullRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Screen.h"

namespace Engine {

NullRenderer::NullRenderer(glm::ivec2 size) : size(size) {
    // Published here as well as in SetSize, so the screen size is set before the first frame.
    Screen::SetSize(size.x, size.y);
}

void NullRenderer::RenderFrame(const SceneRuntime& runtime, const UIDrawList*) {
    world.Gather(runtime);
    Light::PublishGlobals(world.MainLight());
    for (Camera* camera : world.Cameras()) {
        camera->NotifyPostRender();
    }
    stats.cameras = static_cast<int>(world.Cameras().size());
    stats.drawCalls = 0;
}

void NullRenderer::SetSize(glm::ivec2 pixels) {
    size = pixels;
    Screen::SetSize(size.x, size.y);
}

bool NullRenderer::ReadPixels(Texture&) {
    Log::Error("RENDER: no pixels to read, the headless renderer draws nothing");
    return false;
}

bool NullRenderer::CaptureCamera(const SceneRuntime&, Camera&, Texture&) {
    Log::Error("RENDER: no camera picture, the headless renderer draws nothing");
    return false;
}

}  // namespace Engine
