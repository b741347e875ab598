/*
 * Keeps a fill clamped to 0 to 1 and a visibility flag that Hide clears.
 */
#include "game/gameplay/ProgressBar.h"

#include <algorithm>

namespace Orvo {

void ProgressBar::SetProgress(float value) {
    progress = std::clamp(value, 0.0f, 1.0f);
}

void ProgressBar::Hide() {
    shown = false;
}

}  // namespace Orvo
