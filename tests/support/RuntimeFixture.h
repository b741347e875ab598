#pragma once

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/runtime/EngineSystems.h"
#include "engine/runtime/EngineTypes.h"

namespace TestSupport {

/// The engine's program-wide state as the test program starts it: every Global at its start
/// value, the engine's types registered and the source tree's assets as the root.
inline void FreshEngine() {
    Engine::ProgramState::Reset();
    Engine::RegisterEngineTypes();
    Engine::Resources::SetRoot(FROSTING_SOURCE_DIR "/assets");
}

/// A fresh world per test, stepped at the fixed headless frame length.
class RuntimeFixture : public ::testing::Test {
protected:
    RuntimeFixture() {
        systems.AddFrameSteps(runtime);
        scene = runtime.CreateScene("Test");
    }

    /// Runs `frames` whole frames.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Engine::EngineSystems::StartFrame(Engine::Time::HEADLESS_FRAME);
            runtime.Tick();
        }
    }

private:
    // Before any member: the systems and the world register themselves as the current ones.
    struct FreshStart {
        FreshStart() { FreshEngine(); }
    } fresh;

protected:
    Engine::EngineSystems systems;
    Engine::SceneRuntime runtime;
    Engine::Scene* scene = nullptr;
};

}  // namespace TestSupport
