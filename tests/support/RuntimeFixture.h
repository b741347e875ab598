#pragma once

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Testing {

/// A fresh world per test, stepped at the fixed headless frame length.
class RuntimeFixture : public ::testing::Test {
protected:
    RuntimeFixture() {
        Engine::Time::Reset();
        Engine::Input::Reset();
        scene = runtime.CreateScene("Test");
    }

    /// Runs `frames` whole frames.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Engine::Input::BeginFrame();
            Engine::Time::Advance(Engine::Time::HEADLESS_FRAME);
            runtime.Tick();
        }
    }

    Engine::SceneRuntime runtime;
    Engine::Scene* scene = nullptr;
};

}  // namespace Testing
