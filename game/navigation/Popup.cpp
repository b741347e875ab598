/*
 * Lets a popup hand its in and out animation to an optional PopupAnimation. Without one it reports
 * to the scene manager at once, because the manager's running request waits for that report.
 */
#include "game/navigation/Popup.h"

#include "game/navigation/PopupAnimation.h"
#include "game/navigation/SceneManager.h"

namespace Orvo {

void Popup::VisitFields(Engine::FieldVisitor& v) {
    SceneBase::VisitFields(v);
    v.Field("animation", animation);
}

void Popup::AnimateIn() {
    if (animation) {
        animation->AnimateIn();
    } else {
        SceneManager::Instance()->OnSceneAnimatedIn(this);
    }
}

void Popup::AnimateOut() {
    if (animation) {
        animation->AnimateOut();
    } else {
        SceneManager::Instance()->OnSceneAnimatedOut(this);
    }
}

void PopupTemplate::Close() {
    SceneManager::Instance()->ClosePopup();
}

}  // namespace Orvo
