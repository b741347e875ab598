#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneRuntime.h"
#include "engine/core/Time.h"
#include "engine/runtime/EngineSystems.h"

namespace Engine::Testing {

/// A run with the engine's systems wired into the frame loop as the app does it; frames last
/// 1/60 s. Members go in reverse: the world first, so that OnDestroy can still stop
/// systems.routines.
class FrameFixture : public ::testing::Test {
protected:
    FrameFixture() { systems.AddFrameSteps(runtime); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            EngineSystems::StartFrame(1.0 / 60.0);
            runtime.Tick();
        }
    }

    EngineSystems systems;
    SceneRuntime runtime;
};

/// Records what happened and in which frame, as "what@frame".
struct Trace {
    std::vector<std::string> lines;

    void Mark(const std::string& what) {
        lines.push_back(what + "@" + std::to_string(Time::frameCount()));
    }
};

}  // namespace Engine::Testing
