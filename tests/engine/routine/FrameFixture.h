#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneRuntime.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/TweenManager.h"

namespace Engine::Testing {

/// A run with routines and tweens wired into the frame loop as the app does it; frames last
/// 1/60 s. Members go in reverse: the world first, so that OnDestroy can still stop routines.
class FrameFixture : public ::testing::Test {
protected:
    FrameFixture() {
        Time::Reset();
        runtime.AddFrameStep(FramePhase::AfterUpdate, [this] { routines.StepFrame(); });
        runtime.AddFrameStep(FramePhase::Tweens, [this] { tweens.Step(); });
        runtime.AddFrameStep(FramePhase::EndOfFrame, [this] { routines.StepEndOfFrame(); });
    }
    ~FrameFixture() override { Time::Reset(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Time::Advance(1.0 / 60.0);
            runtime.Tick();
        }
    }

    RoutineScheduler routines;
    TweenManager tweens;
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
