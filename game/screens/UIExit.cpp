/*
 * Answers the exit dialog: staying or pressing back closes the popup, and leaving asks the device
 * to quit.
 */
#include "game/screens/UIExit.h"

#include "engine/platform/Device.h"
#include "game/navigation/SceneManager.h"

namespace Orvo {

void UIExit::OnBackButtonPressed() {
    Back();
}

void UIExit::Back() {
    SceneManager::Instance()->ClosePopup();
}

void UIExit::Exit() {
    Engine::Device::Get().Quit();
}

}  // namespace Orvo
