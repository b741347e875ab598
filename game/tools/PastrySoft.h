#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "game/tools/PastrySkin.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Orvo {

/// A soft piping bag: a chain of jointed bodies held straight by its first bone until the
/// level is lost, when the whole chain collapses under gravity.
class PastrySoft : public PastrySkin {
public:
    /// Local position and Euler angles of the first bone while the chain is held.
    static constexpr glm::vec3 ROOT_POSITION{0, 0, -0.005f};
    static constexpr glm::vec3 ROOT_EULER{90, 0, 0};
    /// Local position of every further bone in its parent bone.
    static constexpr glm::vec3 BONE_POSITION{0, 0.0025f, 0};

    void VisitFields(Engine::FieldVisitor& v) override;
    /// Holds the first bone in place while the chain stands.
    void Update() override;

    /// Stops every body and turns gravity on, once.
    void Fall() override;
    /// Puts a collapsed chain back straight, its bodies still and weightless.
    void Begin() override;

    /// The first bone of the chain.
    Engine::Transform* GetRootBone() const;
    /// True once the chain has collapsed.
    bool IsFinished() const { return finished; }

private:
    Engine::Ref<Engine::Transform> rootBone;
    bool finished = false;
};

}  // namespace Orvo
