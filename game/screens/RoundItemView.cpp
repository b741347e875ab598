#include "game/screens/RoundItemView.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Orvo {
namespace {

void SetShown(Engine::GameObject* go, bool shown) {
    if (go) {
        go->SetActive(shown);
    }
}

void SetScale(Engine::RectTransform* rect, float scale) {
    if (rect) {
        rect->GetTransform()->localScale = glm::vec3(scale);
    }
}

}  // namespace

void RoundItemView::VisitFields(Engine::FieldVisitor& v) {
    v.Field("nameText", nameText);
    v.Field("frameRT", frameRT);
    v.Field("checkRT", checkRT);
    v.Field("checkOn", checkOn);
    v.Field("checkOff", checkOff);
    v.Field("lineImage", lineImage);
    v.Field("winObject", winObject);
    v.Field("loseObject", loseObject);
    v.Field("nextObject", nextObject);
    v.Field("animationTime", animationTime);
}

void RoundItemView::ShowParts(bool on, bool off, bool win, bool lose, bool next) {
    SetShown(checkOn.Get(), on);
    SetShown(checkOff.Get(), off);
    SetShown(winObject.Get(), win);
    SetShown(loseObject.Get(), lose);
    SetShown(nextObject ? nextObject->GetGameObject() : nullptr, next);
}

void RoundItemView::SetLine(float fill) {
    if (lineImage) {
        lineImage->fillAmount = fill;
    }
}

void RoundItemView::SetDefault(const std::string& roundName) {
    if (nameText) {
        nameText->SetText(roundName);
    }
    SetScale(frameRT.Get(), 0);
    SetScale(checkRT.Get(), 0);
    SetLine(0);
}

void RoundItemView::Win(bool playAnimation) {
    ShowParts(true, false, true, false, false);
    if (!playAnimation) {
        SetLine(1);
        return;
    }
    AnimationIn(true);
    SetLine(0);
    Engine::Ref<Engine::Image> line = lineImage;
    Engine::Tweens::To([line] { return line ? line->fillAmount : 0.0f; },
                       [line](float f) {
                           if (line) {
                               line->fillAmount = f;
                           }
                       },
                       1.0f, animationTime)
        .SetTarget(this);
}

void RoundItemView::Lose(bool playAnimation) {
    ShowParts(false, true, false, true, false);
    SetLine(0);
    if (playAnimation) {
        AnimationIn(false);
    }
}

void RoundItemView::SetNext() {
    ShowParts(false, false, false, false, true);
    SetLine(0);
    SetScale(frameRT.Get(), 1);
    Engine::Ref<Engine::Image> next = nextObject;
    if (!next) {
        return;
    }
    next->color = Engine::Color(1, 1, 1, 0);
    Engine::Tweens::To([next] { return next ? next->color.a : 0.0f; },
                       [next](float a) {
                           if (next) {
                               next->color.a = a;
                           }
                       },
                       1.0f, NEXT_FADE_TIME)
        .SetTarget(this);
}

void RoundItemView::AnimationIn(bool win) {
    for (Engine::RectTransform* rect : {frameRT.Get(), checkRT.Get()}) {
        if (rect) {
            Engine::TransformTweens::Scale(rect->GetTransform(), 1.0f, animationTime)
                .SetEase(Engine::Ease::OutBack);
        }
    }
    Engine::Ref<Engine::Text> name = nameText;
    if (!name) {
        return;
    }
    Engine::Tweens::Text([name] { return name ? name->GetText() : std::string(); },
                         [name](const std::string& t) {
                             if (name) {
                                 name->SetText(t);
                             }
                         },
                         win ? "WIN" : "FAIL", 0.0f, true)
        .SetDelay(NAME_DELAY)
        .SetTarget(this)
        .OnComplete([name] {
            if (name) {
                Engine::TransformTweens::Scale(name->GetTransform(), NAME_PUNCH_SCALE,
                                               NAME_PUNCH_TIME)
                    .SetEase(Engine::Ease::InBack);
            }
        });
}

}  // namespace Orvo
