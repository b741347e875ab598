#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace Orvo {

/// A state animator driven by named triggers ("collect", "has_key", "empty"). Each trigger
/// shows the state child named after it and hides the other state children; a disabled
/// animator ignores triggers.
class TriggerAnimator final : public Engine::Component {
public:
    /// Names of the children that show one state each.
    std::vector<std::string> states;

    void VisitFields(Engine::FieldVisitor& v) override { v.Field("states", states); }

    /// Plays the state named `trigger`.
    void SetTrigger(std::string_view trigger);
    /// The last trigger played, "" before the first.
    const std::string& LastTrigger() const { return lastTrigger; }
    /// How many triggers were played (a repeated trigger counts again).
    int TriggerCount() const { return triggerCount; }

private:
    std::string lastTrigger;
    int triggerCount = 0;
};

}  // namespace Orvo
