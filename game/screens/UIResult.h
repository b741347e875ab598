#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/navigation/SceneBase.h"
#include "game/screens/RoundRow.h"

namespace Orvo {

/// The result screen over the gameplay scene after a win or a loss; its button leads to the
/// cake-box sequence, the chest room or the next (or the same) level.
class UIResult : public Scene {
public:
    static constexpr float FADE_TIME = 0.1f;
    /// Keys from which the result leads to the chest room.
    static constexpr int CHEST_ROOM_KEYS = 3;
    /// The card's height with the stars of a win; a loss leaves their band out.
    static constexpr float WON_CARD_HEIGHT = 470;
    static constexpr float STARS_BAND = 190;

    Engine::Ref<Engine::Text> nextLevelText;
    Engine::Ref<Engine::Text> resultText;
    Engine::Ref<Engine::GameObject> loadingGO;
    Engine::Ref<Engine::Button> nextButton;
    Engine::Ref<Engine::Button> restartButton;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Image> fill;
    /// Shown only after a win (the stars over the cake).
    Engine::Ref<Engine::GameObject> wonDecoration;
    /// Hangs from its top edge, so that it shortens upwards.
    Engine::Ref<Engine::RectTransform> card;
    /// The levels of the box cycle with the one just played.
    Engine::Ref<RoundRow> rounds;
    bool finished = false;
    bool won = false;

    void VisitFields(Engine::FieldVisitor& v) override;
    /// `data` holds the outcome as a bool (none: a loss).
    void Init(const std::any& data) override;
    void AnimateIn() override;
    void AnimateOut() override;

    /// The action of both buttons; runs once per showing.
    void Next();

private:
    void LoadNextLevel();
    Engine::Tween Fade(float alpha);
};

}  // namespace Orvo
