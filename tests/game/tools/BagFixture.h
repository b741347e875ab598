#pragma once

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderRegistration.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/TweenManager.h"
#include "game/decoration/Path.h"
#include "game/tools/PastryBag.h"
#include "tests/support/FreshGame.h"

namespace Orvo::BagTests {

/// A world with routines, physics and tweens stepped as the game loop does and the shipped
/// assets, from a fresh start.
class BagTest : public testing::Test, private TestSupport::FreshGameFirst {
protected:
    BagTest() {
        Engine::RegisterRenderTypes();
        Engine::Time::Reset();
        Engine::Random::InitState(99);
        runtime.CreateScene("Bag");
        runtime.AddFrameStep(Engine::FramePhase::AfterUpdate, [this] {
            routines.StepFrame();
            physics.Step(Engine::Time::deltaTime());
        });
        runtime.AddFrameStep(Engine::FramePhase::Tweens, [this] { tweens.Step(); });
        runtime.AddFrameStep(Engine::FramePhase::EndOfFrame, [this] { routines.StepEndOfFrame(); });
    }
    ~BagTest() override {
        // Cached templates hold objects; they must go before the object registry does.
        Engine::Resources::UnloadAll();
        Engine::Time::Reset();
    }

    /// Between the rows of a table: the next row's bag starts with no finger down and no
    /// bag in place.
    static void ClearFlags() { Path::Input() = {}; }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Engine::Time::Advance(Engine::Time::HEADLESS_FRAME);
            runtime.Tick();
        }
    }
    /// Runs whole frames covering `seconds`.
    void Seconds(float seconds) { Step(static_cast<int>(std::lround(seconds * 60.0f))); }

    /// A bag from the shipped template, under a holder object, wearing `skin`.
    PastryBag* NewBag(const std::string& skin) {
        holder = runtime.CreateObject("Holder");
        const auto templ = Engine::Resources::LoadPrefab("PastryBag");
        EXPECT_TRUE(templ);
        if (!templ) {
            return nullptr;
        }
        auto* bag = Engine::Instantiate(*templ->Root(), holder)->GetComponent<PastryBag>();
        bag->Init(skin);
        return bag;
    }

    Engine::RoutineScheduler routines;
    Engine::TweenManager tweens;
    Engine::PhysicsWorld physics;
    Engine::SceneRuntime runtime;
    Engine::GameObject* holder = nullptr;
};

inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected,
                       float tolerance = 1e-4f) {
    EXPECT_LT(glm::length(actual - expected), tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

}  // namespace Orvo::BagTests
