#pragma once

#include <memory>
#include <vector>

#include "engine/render/Shader.h"

namespace Engine {

/// The engine's own shaders. Names:
/// "Frosting/Lit" (icing: wrapped diffuse, soft specular, rim) and "Frosting/Cake" (cake and
/// topping slots), each also as "… Shadowed" (reads the depth shadow values) and
/// "… Shadowed Simple" (reads the colour-mask shadow values); "Frosting/Unlit Color"
/// (vertex colours), "Frosting/Unlit Texture", "Frosting/Unlit Transparent",
/// "Frosting/Particle", "Frosting/Shadow Depth" and "Frosting/Shadow Mask" (replacement
/// shaders of light cameras), "Frosting/UI" and the magenta "Frosting/Error".
class BuiltinShaders {
public:
    static constexpr const char* ERROR_SHADER = "Frosting/Error";
    static constexpr const char* UI_SHADER = "Frosting/UI";

    /// Builds every built-in shader (once, when the shader library is first used).
    static std::vector<std::shared_ptr<Shader>> Create();
};

}  // namespace Engine
