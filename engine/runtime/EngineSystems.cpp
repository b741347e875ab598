/*
 * Connects routines, physics and tweens to the phases of a frame, and begins each frame with input
 * and clock.
 */
#include "engine/runtime/EngineSystems.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Engine {

void EngineSystems::AddFrameSteps(SceneRuntime& scenes) {
    // The steps capture this, so the object must stay in place while scenes can run them.
    scenes.AddFrameStep(FramePhase::AfterUpdate, [this] { routines.StepFrame(); });
    scenes.AddFrameStep(FramePhase::AfterUpdate, [this] { physics.Step(Time::deltaTime()); });
    scenes.AddFrameStep(FramePhase::Tweens, [this] { tweens.Step(); });
    scenes.AddFrameStep(FramePhase::EndOfFrame, [this] { routines.StepEndOfFrame(); });
}

void EngineSystems::StartFrame(double seconds) {
    Input::BeginFrame();
    Time::Advance(seconds);
}

}  // namespace Engine
