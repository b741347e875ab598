#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class MeshRenderer;
}  // namespace Engine

namespace Orvo {

class BrushMaterial;

/// The look of the piping bag, on the root of each skin asset ("PastrySkins/" + name): the
/// renderers that take the icing tint, a short wiggle every few seconds while the bag idles,
/// and the brush material that decorations are made with while this skin is worn.
class PastrySkin : public Engine::Component {
public:
    PastrySkin() = default;

    void VisitFields(Engine::FieldVisitor& v) override;
    /// Kills the wiggle.
    void OnDestroy() override;

    /// The bag is dropped (loss of a level).
    virtual void Fall() {}
    /// The bag starts a path: undo a fall.
    virtual void Begin() {}
    /// Nothing in any skin; kept for the slot order.
    virtual void Release() {}
    /// Starts the wiggle: a 0.2 s rotation shake after every 3 s of rest, for ever.
    virtual void StartIdle();
    /// Stops the wiggle.
    virtual void StopIdle();

    /// The renderers that take the bag's tint.
    const std::vector<Engine::Ref<Engine::MeshRenderer>>& Renderers() const { return renderers; }
    /// The brush material of this skin's decorations (a component of the skin asset), or null.
    BrushMaterial* GetBrushMaterial() const;
    /// True while the wiggle sequence runs.
    bool IsIdling() const { return idleAnim.IsActive(); }

private:
    std::vector<Engine::Ref<Engine::MeshRenderer>> renderers;
    Engine::Sequence idleAnim;
};

}  // namespace Orvo
