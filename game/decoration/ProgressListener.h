#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/widgets/UIProgress.h"

namespace Orvo {

/// Receives the decoration progress of a level and drives the progress bar.
class ProgressListener : public Engine::Component {
public:
    /// The progress bar, set with the scene (may be empty).
    Engine::Ref<UIProgress> uiProgress;

    void VisitFields(Engine::FieldVisitor& v) override;

    /// Total path length of the level.
    float TotalLength() const { return totalLength; }
    void SetTotalLength(float value) { totalLength = value; }
    /// Total length of the finished paths.
    float FinishedLength() const { return finishedLength; }
    void SetFinishedLength(float value) { finishedLength = value; }
    /// Distance travelled on the current path.
    float CurrentPathLength() const { return currentPathLength; }
    /// Stores the distance and moves the bar to (finished + distance) / total.
    void SetCurrentPathLength(float value);

private:
    float totalLength = 0;
    float finishedLength = 0;
    float currentPathLength = 0;
};

}  // namespace Orvo
