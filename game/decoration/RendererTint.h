#pragma once

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Material;
class MeshRenderer;
}  // namespace Engine

namespace Orvo {

/// Colour changes of one renderer that leave the shared material asset alone.
class RendererTint {
public:
    /// Gives `renderer` a copy of its material to change freely; the copy, or null when it
    /// has none.
    static Engine::Material* OwnMaterial(Engine::MeshRenderer* renderer);
    /// A tween of the renderer's main material colour to `end`, tied to the renderer.
    static Engine::Tween ColorTween(Engine::MeshRenderer* renderer, const Engine::Color& end,
                                    float duration);
};

}  // namespace Orvo
