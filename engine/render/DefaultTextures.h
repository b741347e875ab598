#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace Engine {

/// Small shared textures: the fallbacks of unset texture properties and missing images.
class DefaultTextures {
public:
    static std::shared_ptr<Texture> White();
    static std::shared_ptr<Texture> Black();
    /// Transparent black.
    static std::shared_ptr<Texture> Clear();
    /// The image drawn in place of a missing or unreadable one.
    static std::shared_ptr<Texture> Missing();
    /// A soft round spot, the default look of particles.
    static std::shared_ptr<Texture> SoftDot();
};

}  // namespace Engine
