/*
 * Gives screens empty Init and back-button handlers, plus in and out animations that report their
 * end to the scene manager immediately.
 */
#include "game/navigation/SceneBase.h"

#include "game/navigation/SceneManager.h"

namespace Orvo {

void SceneBase::Init(const std::any&) {}

void SceneBase::OnBackButtonPressed() {}

void SceneBase::AnimateIn() {
    SceneManager::Instance()->OnSceneAnimatedIn(this);
}

void SceneBase::AnimateOut() {
    SceneManager::Instance()->OnSceneAnimatedOut(this);
}

}  // namespace Orvo
