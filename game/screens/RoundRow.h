#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/screens/RoundItemView.h"

namespace Orvo {

/// The result screen's row of the six levels of the current box cycle: the levels won before,
/// the level just played with its outcome, and after a win the level that comes next.
class RoundRow : public Engine::Component {
public:
    /// Levels per box cycle (one item each).
    static constexpr int ROUNDS = 6;

    std::vector<Engine::Ref<RoundItemView>> items;

    /// Builds the row of items centred at `position` of `parent`.
    static RoundRow* Create(Engine::GameObject* parent, glm::vec2 position);

    void VisitFields(Engine::FieldVisitor& v) override { v.Field("items", items); }

    /// Shows the cycle of `playedLevel` (1-based) after it was won or lost.
    void Show(int playedLevel, bool won);
};

}  // namespace Orvo
