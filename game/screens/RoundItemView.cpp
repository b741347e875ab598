/*
 * Builds one round marker and moves it between its looks. SetDefault writes the round's name and
 * folds the frame and check to zero scale; Win, Lose or SetNext then picks the parts to show and
 * brings them in. Call SetDefault first, because the pop-in grows from whatever scale it finds.
 * The tweens hold Refs to the widgets they change, so a widget destroyed midway is skipped.
 */
#include "game/screens/RoundItemView.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/data/Localization.h"
#include "game/widgets/ScreenWidgets.h"

namespace Orvo {
namespace {

using W = ScreenWidgets;

constexpr float FRAME = 104;
constexpr float MARK = 84;
constexpr float LINE_HEIGHT = 14;
const Engine::Color LINE_BACK{0.357f, 0.227f, 0.161f, 0.18f};

void SetScale(Engine::RectTransform* rect, float scale) {
    if (rect) {
        rect->GetTransform()->localScale = glm::vec3(scale);
    }
}

}  // namespace

RoundItemView* RoundItemView::Create(Engine::GameObject* parent, glm::vec2 position,
                                     float lineLength) {
    Engine::GameObject* go =
        W::Rect(parent, "RoundItemView", W::CENTRE, position, {FRAME, FRAME})->GetGameObject();
    auto* item = go->AddComponent<RoundItemView>();
    if (lineLength > 0) {
        // Drawn first, so the frames lie over the line's ends.
        const glm::vec2 at{lineLength * 0.5f, 0};
        Engine::Image* back =
            W::Panel(go, "lineBack", nullptr, W::CENTRE, at, {lineLength, LINE_HEIGHT}, LINE_BACK);
        back->raycastTarget = false;
        Engine::Image* line = W::Panel(back->GetGameObject(), "line", nullptr, W::CENTRE, {0, 0},
                                       {lineLength, LINE_HEIGHT}, W::MINT);
        line->raycastTarget = false;
        // Filling from the left lets fillAmount draw the line from this item towards the next.
        line->type = Engine::ImageType::Filled;
        line->fillMethod = Engine::FillMethod::Horizontal;
        line->fillOrigin = static_cast<int>(Engine::FillOrigin::Left);
        item->lineImage = line;
    }
    // The outcome discs, the next mark and the check are children of the frame and scale with it.
    // The check also has its own scale, and the two multiply. The name hangs on the item itself,
    // so it stays readable while the frame is folded away.
    Engine::GameObject* frame = W::Disc(go, "frame", {0, 0}, FRAME, W::WHITE)->GetGameObject();
    item->frameRT = frame->GetComponent<Engine::RectTransform>();
    item->winObject = W::Disc(frame, "win", {0, 0}, MARK, W::MINT)->GetGameObject();
    item->loseObject = W::Disc(frame, "lose", {0, 0}, MARK, W::PINK)->GetGameObject();
    item->nextObject = W::Icon(frame, "next", "Sprites/next", W::CENTRE, {0, 0}, {MARK, MARK});
    item->checkRT = W::Rect(frame, "check", W::CENTRE, {0, 2}, {56, 56});
    Engine::GameObject* check = item->checkRT->GetGameObject();
    item->checkOn =
        W::Icon(check, "on", "Sprites/check", W::CENTRE, {0, 0}, {56, 56})->GetGameObject();
    item->checkOff =
        W::Icon(check, "off", "Sprites/close", W::CENTRE, {0, 0}, {50, 50})->GetGameObject();
    item->nameText = W::Label(go, "name", "", W::CENTRE, {0, -FRAME * 0.5f - 34}, {150, 56}, 40,
                              ScreenWidgets::COCOA);
    return item;
}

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

// Sets all five parts on every call, so nothing of an earlier outcome stays visible.
void RoundItemView::ShowParts(bool on, bool off, bool win, bool lose, bool next) {
    W::SetShown(checkOn.Get(), on);
    W::SetShown(checkOff.Get(), off);
    W::SetShown(winObject.Get(), win);
    W::SetShown(loseObject.Get(), lose);
    W::SetShown(nextObject ? nextObject->GetGameObject() : nullptr, next);
}

void RoundItemView::SetLine(float fill) {
    if (lineImage) {
        lineImage->fillAmount = fill;
    }
}

void RoundItemView::SetDefault(const std::string& roundName) {
    if (nameText) {
        W::ReleaseCaption(nameText.Get());  // the round's number is not a caption
        nameText->SetText(roundName);
        // A shown outcome leaves the name enlarged; a new round starts at its own size.
        nameText->GetTransform()->localScale = glm::vec3(1);
    }
    // Zero scale hides the outcome parts without switching them off; an item left in this state
    // shows only its name and the empty line's back.
    SetScale(frameRT.Get(), 0);
    SetScale(checkRT.Get(), 0);
    SetLine(0);
}

void RoundItemView::Win(bool playAnimation) {
    ShowParts(true, false, true, false, false);
    // Without animation only the parts and the line are set. Frame and check keep their scale, so
    // after SetDefault the caller has to bring them back to 1.
    if (!playAnimation) {
        SetLine(1);
        return;
    }
    AnimationIn(true);
    // The tween below starts from the current fill, so the line is emptied first to run from 0 to
    // 1.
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
    // Only the frame is unfolded, at once and without a pop; the check stays folded because a
    // round still to be played has no outcome.
    SetScale(frameRT.Get(), 1);
    Engine::Ref<Engine::Image> next = nextObject;
    if (!next) {
        return;
    }
    // Starts fully transparent, since the fade runs from the alpha it finds up to 1.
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
            // OutBack overshoots full size a little before settling, which gives the pop.
            Engine::TransformTweens::Scale(rect->GetTransform(), 1.0f, animationTime)
                .SetEase(Engine::Ease::OutBack);
        }
    }
    Engine::Ref<Engine::Text> name = nameText;
    if (!name) {
        return;
    }
    const char* key = win ? "win" : "fail";
    // The name starts to change after 0.6 seconds, just before the default 0.7 second pop ends.
    // The outcome's text is looked up now, not after the delay; a language change in between is
    // picked up by Localize on completion.
    Engine::Tweens::Text([name] { return name ? name->GetText() : std::string(); },
                         [name](const std::string& t) {
                             if (name) {
                                 name->SetText(t);
                             }
                         },
                         Localization::Instance()->Get(key), 0.0f, true)
        .SetDelay(NAME_DELAY)
        .SetTarget(this)
        .OnComplete([name, key] {
            if (name) {
                // Typed out, the outcome follows the language like any caption.
                W::Localize(name.Get(), key);
                // The name stays at 1.15 afterwards; InBack makes it shrink slightly before it
                // grows.
                Engine::TransformTweens::Scale(name->GetTransform(), NAME_PUNCH_SCALE,
                                               NAME_PUNCH_TIME)
                    .SetEase(Engine::Ease::InBack);
            }
        });
}

}  // namespace Orvo
