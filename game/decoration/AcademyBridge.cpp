/*
 * Holds one process-wide bridge pointer that is never null, so callers use Current() without a
 * check.
 */
#include "game/decoration/AcademyBridge.h"

namespace Orvo {
namespace {

AcademyBridge defaultBridge;
AcademyBridge* installed = &defaultBridge;

}  // namespace

AcademyBridge& AcademyBridge::Current() {
    return *installed;
}

void AcademyBridge::Install(AcademyBridge* bridge) {
    installed = bridge ? bridge : &defaultBridge;
}

}  // namespace Orvo
