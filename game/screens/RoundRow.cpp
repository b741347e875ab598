/*
 * Lays out a centred row of round items and shows the group of levels that holds the one just
 * played: earlier levels at rest as won, the played one animated, and the next one marked after a
 * win.
 */
#include "game/screens/RoundRow.h"

#include <string>

#include "engine/core/Transform.h"
#include "game/widgets/ScreenWidgets.h"

namespace Orvo {
namespace {

constexpr float SPACING = 130;

/// Shows a round won in an earlier level: frame and check at rest, line full.
void ShowWonBefore(RoundItemView& item) {
    item.Win(false);
    for (Engine::RectTransform* rect : {item.frameRT.Get(), item.checkRT.Get()}) {
        if (rect) {
            // Win without animation leaves the zero scale that SetDefault set.
            rect->GetTransform()->localScale = glm::vec3(1);
        }
    }
}

}  // namespace

RoundRow* RoundRow::Create(Engine::GameObject* parent, glm::vec2 position) {
    Engine::GameObject* go =
        ScreenWidgets::Rect(parent, "rounds", {0.5f, 0.5f}, position, {SPACING * ROUNDS, 170})
            ->GetGameObject();
    auto* row = go->AddComponent<RoundRow>();
    for (int i = 0; i < ROUNDS; ++i) {
        // Centres the row on zero: five rounds would stand at -260, -130, 0, 130 and 260.
        const float x = (static_cast<float>(i) - (ROUNDS - 1) * 0.5f) * SPACING;
        const float line = i + 1 < ROUNDS ? SPACING : 0;
        row->items.emplace_back(RoundItemView::Create(go, {x, 20}, line));
    }
    return row;
}

void RoundRow::Show(int playedLevel, bool won) {
    const int played = playedLevel < 1 ? 1 : playedLevel;
    // The first level of the group: with five rounds, level 8 gives 8 - 7 % 5 = 6, a row of 6 to
    // 10.
    const int first = played - (played - 1) % ROUNDS;
    for (size_t i = 0; i < items.size(); ++i) {
        RoundItemView* item = items[i].Get();
        if (!item) {
            continue;
        }
        const int level = first + static_cast<int>(i);
        item->SetDefault(std::to_string(level));
        if (level < played) {
            ShowWonBefore(*item);
        } else if (level == played) {
            won ? item->Win(true) : item->Lose(true);
        } else if (level == played + 1 && won) {
            // When the played level is the row's last, the next one lies outside it and no item is
            // marked.
            item->SetNext();
        }
    }
}

}  // namespace Orvo
