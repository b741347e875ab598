#pragma once

#include <glm/vec3.hpp>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace Orvo {

class TriggerAnimator;

/// The key counter at the top of the screen: three slots that light as keys arrive. Each
/// slot is an interface element; a key flies to the point in the world behind its centre.
class KeyGroup final : public Engine::Component {
public:
    static constexpr int SLOT_COUNT = 3;

    Engine::Ref<Engine::Camera> cam;
    std::vector<Engine::Ref<TriggerAnimator>> keyArray;

    void VisitFields(Engine::FieldVisitor& v) override;

    /// Index of the slot that the next key lights: held keys plus this level's, in [0, 2].
    static int NextSlot();
    /// The world point the next key flies to.
    glm::vec3 KeyTarget() const;
    /// Redraws the slots: `add` plays "collect" on the newest slot, else every slot shows
    /// "has_key" or "empty".
    void UpdateKey(bool add);
};

}  // namespace Orvo
