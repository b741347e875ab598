#pragma once

#include <glm/vec2.hpp>

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Orvo {

/// One item of a row of results, shown as won, lost or next.
class RoundItemView : public Engine::Component {
public:
    /// Seconds after which the name turns into the outcome.
    static constexpr float NAME_DELAY = 0.6f;
    static constexpr float NAME_PUNCH_TIME = 0.3f;
    static constexpr float NAME_PUNCH_SCALE = 1.15f;
    static constexpr float NEXT_FADE_TIME = 0.3f;

    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::RectTransform> frameRT;
    Engine::Ref<Engine::RectTransform> checkRT;
    Engine::Ref<Engine::GameObject> checkOn;
    Engine::Ref<Engine::GameObject> checkOff;
    Engine::Ref<Engine::Image> lineImage;
    Engine::Ref<Engine::GameObject> winObject;
    Engine::Ref<Engine::GameObject> loseObject;
    Engine::Ref<Engine::Image> nextObject;
    float animationTime = 0.7f;

    /// Builds an item at `position` of `parent`: a frame holding the outcome, the check mark,
    /// the name under it and a line of `lineLength` towards the next item (none when 0).
    static RoundItemView* Create(Engine::GameObject* parent, glm::vec2 position, float lineLength);

    void VisitFields(Engine::FieldVisitor& v) override;

    /// Shows `roundName` with the frame and check folded away and the line empty.
    void SetDefault(const std::string& roundName);
    /// Shows a won round; with animation the frame pops in and the line fills.
    void Win(bool playAnimation);
    /// Shows a lost round; with animation the frame pops in.
    void Lose(bool playAnimation);
    /// Shows the round to play next, fading its mark in.
    void SetNext();
    /// Scales the frame and check in, then turns the name into the table's "win" or "fail".
    void AnimationIn(bool win);

private:
    void ShowParts(bool on, bool off, bool win, bool lose, bool next);
    void SetLine(float fill);
};

}  // namespace Orvo
