#pragma once

#include "game/navigation/Popup.h"

namespace Orvo {

/// The dialog that confirms leaving the game.
class UIExit : public Popup {
public:
    void OnBackButtonPressed() override;
    /// Stays in the game.
    void Back();
    /// Quits the application.
    void Exit();
};

}  // namespace Orvo
