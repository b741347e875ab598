#pragma once

#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// The renderer of headless runs: no GL at all. It still walks the cameras in render order
/// and runs their post-render listeners, so everything that reacts to a render (shadow
/// casters publishing their values) behaves as with a GPU.
class NullRenderer final : public Renderer {
public:
    explicit NullRenderer(glm::ivec2 size);

    void RenderFrame(const SceneRuntime& runtime, const UIDrawList* ui) override;
    void SetSize(glm::ivec2 pixels) override;
    glm::ivec2 GetSize() const override { return size; }
    /// There are no pixels: false with one error line.
    bool ReadPixels(Texture& out) override;
    /// There are no pixels: false with one error line.
    bool CaptureCamera(const SceneRuntime& runtime, Camera& camera, Texture& out) override;

private:
    glm::ivec2 size;
    RenderWorld world;
};

}  // namespace Engine
