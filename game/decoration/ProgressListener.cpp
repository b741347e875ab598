/*
 * Only a new current distance moves the bar; the setters for the total and finished lengths just
 * store their values.
 */
#include "game/decoration/ProgressListener.h"

namespace Orvo {

void ProgressListener::VisitFields(Engine::FieldVisitor& v) {
    v.Field("uiProgress", uiProgress);
}

void ProgressListener::SetCurrentPathLength(float value) {
    currentPathLength = value;
    // Without a total there is nothing to divide by, so the bar keeps its place.
    if (UIProgress* bar = uiProgress.Get(); bar && totalLength > 0) {
        bar->SetProgress((finishedLength + value) / totalLength);
    }
}

}  // namespace Orvo
