/*
 * Builds a level progress bar in code and drives it afterwards. Create assembles the widgets under
 * an inactive object, stores them in the component's refs and then activates it, and OnEnable
 * writes the level numbers and empties the fill. SetProgress stretches the fill or, near the end,
 * recolours the right circle; Hide fades the whole group.
 */
#include "game/widgets/UIProgress.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/data/Profile.h"
#include "game/widgets/ScreenWidgets.h"

namespace Orvo {
namespace {

using W = ScreenWidgets;

constexpr float TRACK_INSET = 12;
constexpr float FILL_HEIGHT = 40;
constexpr float CIRCLE = 120;
const Engine::Color GROOVE{0.88f, 0.80f, 0.76f, 1};
constexpr float RIM = 8;

/// A round badge with a number on it.
Engine::Image* NumberCircle(Engine::GameObject* parent, const char* name, float x,
                            const Engine::Color& face, const Engine::Color& ink,
                            Engine::Ref<Engine::Text>& text) {
    Engine::Image* circle = W::Disc(parent, name, {x, 0}, CIRCLE, face);
    text = W::Label(circle->GetGameObject(), "number", "0", W::CENTRE, {0, 6}, {96, 70}, 54, ink);
    return circle;
}

}  // namespace

UIProgress* UIProgress::Create(Engine::GameObject* canvas) {
    // Switched on once wired, so the first activation already sees its widgets.
    Engine::RectTransform* root =
        W::Rect(canvas, "UIProgress", {0.5f, 1.0f}, {0, -TOP_OFFSET}, {560, CIRCLE});
    Engine::GameObject* go = root->GetGameObject();
    go->SetActive(false);
    auto* bar = go->AddComponent<UIProgress>();
    bar->canvasGroup = go->AddComponent<Engine::CanvasGroup>();
    bar->canvasGroup->blocksRaycasts = false;

    // The inset counts on both sides: the track is 280 + 24 = 304 wide and 40 + 24 = 64 high, so a
    // full fill still leaves 12 units of groove all round.
    const glm::vec2 trackSize{FULL_WIDTH + 2 * TRACK_INSET, FILL_HEIGHT + 2 * TRACK_INSET};
    // A white rim keeps the bar readable over any cake or tablecloth.
    W::Panel(go, "rim", "Sprites/bar", W::CENTRE, {0, 0}, trackSize + 2 * RIM, W::WHITE)
        ->raycastTarget = false;
    Engine::Image* track =
        W::Panel(go, "track", "Sprites/bar", W::CENTRE, {0, 0}, trackSize, GROOVE);
    track->raycastTarget = false;
    Engine::Image* fill = W::Panel(track->GetGameObject(), "fill", "Sprites/bar", {0, 0.5f},
                                   {TRACK_INSET, 0}, {0, FILL_HEIGHT}, W::PINK);
    fill->raycastTarget = false;
    bar->fillImage = fill;
    bar->fillRT = fill->GetComponent<Engine::RectTransform>();
    // With the pivot on the left edge, a larger sizeDelta.x extends the fill to the right only; a
    // centred pivot would make it grow both ways.
    bar->fillRT->pivot = {0, 0.5f};

    // Half the track plus a circle's radius would only make them touch; taking off 16 lets them
    // overlap. 152 + 60 - 16 = 196 puts the circle's inner edge at 136, inside the track's end at
    // 152.
    const float end = trackSize.x * 0.5f + CIRCLE * 0.5f - 16;
    NumberCircle(go, "left", -end, W::PINK, W::WHITE, bar->leftText);
    bar->rightImage = NumberCircle(go, "right", end, W::WHITE, W::COCOA, bar->rightText);
    go->SetActive(true);
    return bar;
}

void UIProgress::VisitFields(Engine::FieldVisitor& v) {
    v.Field("leftText", leftText);
    v.Field("rightText", rightText);
    v.Field("fillImage", fillImage);
    v.Field("rightImage", rightImage);
    v.Field("fillRT", fillRT);
    v.Field("canvasGroup", canvasGroup);
}

void UIProgress::OnEnable() {
    const Profile* profile = Profile::Instance();
    // Without a profile the circles read 0 and 1.
    const int level = profile ? profile->Level() : 0;
    if (leftText) {
        leftText->SetText(std::to_string(level));
    }
    if (rightText) {
        rightText->SetText(std::to_string(level + 1));
    }
    if (fillRT) {
        fillRT->sizeDelta.x = 0;
    }
}

void UIProgress::SetProgress(float percent) {
    if (percent >= DONE) {
        if (rightImage && fillImage) {
            rightImage->color = fillImage->color;
        }
        return;
    }
    if (fillRT) {
        // The fraction scales the full width: 0.5 gives 140 units.
        fillRT->sizeDelta.x = percent * FULL_WIDTH;
    }
}

void UIProgress::Hide() {
    // The tween calls its lambdas in later frames, so they hold refs and test them before use
    // instead of reaching through this.
    Engine::Ref<Engine::CanvasGroup> group = canvasGroup;
    Engine::Ref<Engine::GameObject> bar = GetGameObject();
    Engine::Tweens::To([group] { return group ? group->alpha : 0.0f; },
                       [group](float a) {
                           if (group) {
                               group->alpha = a;
                           }
                       },
                       0.0f, FADE_TIME)
        .SetTarget(this)
        .OnComplete([bar] {
            if (bar) {
                bar->SetActive(false);
            }
        });
}

}  // namespace Orvo
