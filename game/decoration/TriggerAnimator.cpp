/*
 * Records each accepted trigger, then switches the state children by name.
 */
#include "game/decoration/TriggerAnimator.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Orvo {

void TriggerAnimator::SetTrigger(std::string_view trigger) {
    if (!IsEnabled()) {
        return;
    }
    lastTrigger = trigger;
    ++triggerCount;
    for (const auto& child : GetGameObject()->GetChildren()) {
        // Children not listed in `states` are left alone; a trigger that matches no state hides
        // all the listed ones.
        if (std::find(states.begin(), states.end(), child->GetName()) != states.end()) {
            child->SetActive(child->GetName() == trigger);
        }
    }
}

}  // namespace Orvo
