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
#include "engine/render/RenderRegistration.h"
#include "engine/runtime/EngineSystems.h"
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
        Engine::Random::InitState(99);
        runtime.CreateScene("Bag");
        systems.AddFrameSteps(runtime);
    }

    /// Between the rows of a table: the next row's bag starts with no finger down and no
    /// bag in place.
    static void ClearFlags() { Path::Input() = {}; }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Engine::EngineSystems::StartFrame(Engine::Time::HEADLESS_FRAME);
            runtime.Tick();
        }
    }
    /// Runs whole frames covering `seconds`.
    void Seconds(float seconds) { Step(static_cast<int>(std::lround(seconds * 60.0f))); }

    /// A bag from the shipped template, under a holder object, wearing `skin`.
    PastryBag* NewBag(const std::string& skin) {
        // Each call overwrites holder, so a test that wants the earlier one gone must destroy it
        // first.
        holder = runtime.CreateObject("Holder");
        const auto templ = Engine::Resources::LoadPrefab("PastryBag");
        // EXPECT_TRUE records the failure but carries on, hence the separate return.
        EXPECT_TRUE(templ);
        if (!templ) {
            return nullptr;
        }
        auto* bag = Engine::Instantiate(*templ->Root(), holder)->GetComponent<PastryBag>();
        bag->Init(skin);
        return bag;
    }

    Engine::EngineSystems systems;
    Engine::SceneRuntime runtime;
    Engine::GameObject* holder = nullptr;
};

inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected,
                       float tolerance = 1e-4f) {
    // The tolerance bounds the distance between the points, not each component.
    EXPECT_LT(glm::length(actual - expected), tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

}  // namespace Orvo::BagTests
