/*
 * Switches two alternative objects so that one shows while the other hides, skipping whichever is
 * unset.
 */
#include "game/screens/CustomToggle.h"

namespace Orvo {

void CustomToggle::Set(bool enabled) {
    if (on) {
        on->SetActive(enabled);
    }
    if (off) {
        off->SetActive(!enabled);
    }
}

}  // namespace Orvo
