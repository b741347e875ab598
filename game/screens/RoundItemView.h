#pragma once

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

    void VisitFields(Engine::FieldVisitor& v) override;

    void SetDefault(const std::string& roundName);
    void Win(bool playAnimation);
    void Lose(bool playAnimation);
    void SetNext();
    /// Scales the frame and check in, then turns the name into "WIN" or "FAIL".
    void AnimationIn(bool win);

private:
    void ShowParts(bool on, bool off, bool win, bool lose, bool next);
    void SetLine(float fill);
};

}  // namespace Orvo
