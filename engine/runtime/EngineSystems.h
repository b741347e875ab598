#pragma once

#include "engine/core/SceneRuntime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/TweenManager.h"

namespace Engine {

/// The engine's per-frame systems and where each steps in the frame. They outlive the world
/// they step: its teardown may still kill tweens or stop routines, so make them first.
struct EngineSystems {
    /// Adds the systems' steps to `scenes`, in the documented frame order.
    void AddFrameSteps(SceneRuntime& scenes);
    /// Starts a frame that lasted `seconds`: the input fed since the last one, then the clock.
    static void StartFrame(double seconds);

    PhysicsWorld physics;
    RoutineScheduler routines;
    TweenManager tweens;
};

}  // namespace Engine
