/*
 * Drives a progress bar between the current level number and the next. OnEnable writes both
 * numbers and empties the bar, SetProgress sets its width, and Hide fades the group out and then
 * deactivates the object.
 */
#include "game/screens/UIProgress.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/data/Profile.h"

namespace Orvo {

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
    // Without a profile the labels read 0 and 1.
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
    // From DONE on, the width stays as it was and the right image takes the fill's colour instead.
    if (percent >= DONE) {
        if (rightImage && fillImage) {
            rightImage->color = fillImage->color;
        }
        return;
    }
    if (fillRT) {
        // The value is used as a fraction: 0.5 gives half of FULL_WIDTH.
        fillRT->sizeDelta.x = percent * FULL_WIDTH;
    }
}

void UIProgress::Hide() {
    Engine::Ref<Engine::CanvasGroup> group = canvasGroup;
    // Deactivation waits for the end of the fade, so the object is held by a reference that is
    // tested again then.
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
