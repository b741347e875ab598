#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Material;
class Transform;
}  // namespace Engine

namespace Orvo {

class Cake;
class CakeSurface;
class PastryBag;

/// The component of a cake box template ("Boxes/" + name): its plain colours, the material of
/// its upgraded look, its lid and the face the player decorates. Its first three mesh
/// renderers are the lid, the strap and the body, in that order; its first child, which holds
/// them and the decorated face, spins when the box is upgraded.
class CakeBox final : public Engine::Component {
public:
    /// Renderer indices of the parts, in hierarchy order.
    static constexpr size_t LID = 0;
    static constexpr size_t STRAP = 1;
    static constexpr size_t BODY = 2;

    Engine::Color strapColor{1, 1, 1, 1};
    Engine::Color capColor{1, 1, 1, 1};
    Engine::Color color{1, 1, 1, 1};
    /// Material of the upgraded look.
    std::shared_ptr<Engine::Material> upgrade;
    /// The lid.
    Engine::Ref<Engine::Transform> cap;
    /// The decoratable face.
    Engine::Ref<CakeSurface> surface;
    /// The piping bag made for decorating this box (set by the box sequence).
    Engine::Ref<PastryBag> Pencil;

    void VisitFields(Engine::FieldVisitor& v) override;

    /// Gives the box its plain or its upgraded look.
    void Init(bool upgraded);
    /// One new copy of `upgrade` on the body, the strap and the lid.
    void Upgrade();
    /// New copies of `plain` coloured as the strap, the lid and the body.
    void Downgrade(const std::shared_ptr<Engine::Material>& plain);
    /// Packs `cake`: the cake rises, the box slides under it, the cake drops in and the lid
    /// closes, while the camera follows; the "Pencil" bag is made at once. At the end the cake
    /// hides and the gameplay controller turns to decorating the box.
    void Animate(Cake* cake);

    /// Seconds of each of the four steps of Animate.
    static constexpr float STEP_TIME = 0.5f;
};

}  // namespace Orvo
