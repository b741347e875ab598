#pragma once

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/TweenManager.h"

namespace TestSupport {

/// A fresh world per test, stepped at the fixed headless frame length.
class RuntimeFixture : public ::testing::Test {
protected:
    RuntimeFixture() {
        Engine::Time::Reset();
        Engine::Input::Reset();
        scene = runtime.CreateScene("Test");
        // The engine systems in the order the runtime steps them.
        runtime.AddFrameStep(Engine::FramePhase::AfterUpdate, [this] { routines.StepFrame(); });
        runtime.AddFrameStep(Engine::FramePhase::AfterUpdate,
                             [this] { physics.Step(Engine::Time::deltaTime()); });
        runtime.AddFrameStep(Engine::FramePhase::Tweens, [this] { tweens.Step(); });
        runtime.AddFrameStep(Engine::FramePhase::EndOfFrame, [this] { routines.StepEndOfFrame(); });
    }

    /// Runs `frames` whole frames.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Engine::Input::BeginFrame();
            Engine::Time::Advance(Engine::Time::HEADLESS_FRAME);
            runtime.Tick();
        }
    }

    Engine::PhysicsWorld physics;
    Engine::RoutineScheduler routines;
    Engine::TweenManager tweens;
    Engine::SceneRuntime runtime;
    Engine::Scene* scene = nullptr;
};

}  // namespace TestSupport
