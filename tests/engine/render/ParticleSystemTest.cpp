/*
 * Checks particle emission, lifetime, pooling and motion by stepping a particle system by hand
 * instead of through a frame loop. A test takes an inactive system from the fixture, sets its
 * fields, activates the object and then simulates in small fixed steps. The settings have to be in
 * place before activation, because a system that plays on awake starts with them.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/RenderScene.h"

using namespace Engine;

namespace {

class ParticleSystemTest : public testing::Test {
protected:
    // Returns the system on an object that is still inactive, so the caller has to activate it
    // after setting the rest. The rate of 0 leaves emission to the test.
    ParticleSystem* Make(bool playOnAwake) {
        GameObject* go = scene.runtime.CreateObject("Particles");
        go->SetActive(false);  // configure before Awake
        auto* p = go->AddComponent<ParticleSystem>();
        p->playOnAwake = playOnAwake;
        p->startLifetime = 2;
        p->startSpeed = 1;
        p->rateOverTime = 0;
        return p;
    }
    // The margin of 1e-4 keeps rounding in the summed t from adding a step: 0.4 s gives 40 steps,
    // not 41.
    static void Run(ParticleSystem& p, float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.01f) {
            p.Simulate(0.01f);
        }
    }

    TestSupport::RenderScene scene;
};

}  // namespace

TEST_F(ParticleSystemTest, EmitsAtItsRateAndAtItsBursts) {
    ParticleSystem* p = Make(true);
    p->rateOverTime = 50;
    p->bursts = {{0.5f, 7}, {1.5f, 3}};
    p->duration = 1;
    p->GetGameObject()->SetActive(true);
    Run(*p, 0.4f);
    EXPECT_NEAR(p->GetParticleCount(), 20, 1);
    Run(*p, 0.2f);
    EXPECT_NEAR(p->GetParticleCount(), 30 + 7, 1);  // the burst at 0.5 s
    // 1.6 s at 50 per second make 80 particles; none has reached its lifetime of 2 s, so the count
    // is still the total emitted.
    Run(*p, 1.0f);
    // The cycle of 1 s loops: the 0.5 s burst fires again, the one past the cycle never does.
    EXPECT_NEAR(p->GetParticleCount(), 80 + 14, 1);
}

TEST_F(ParticleSystemTest, ParticlesLiveTheirLifetimeAndTheCycleEnds) {
    ParticleSystem* p = Make(false);
    p->looping = false;
    p->duration = 0.5f;
    p->rateOverTime = 100;
    p->GetGameObject()->SetActive(true);
    EXPECT_FALSE(p->IsPlaying());
    p->Play();
    Run(*p, 0.52f);
    EXPECT_FALSE(p->IsEmitting());
    const int emitted = p->GetParticleCount();
    EXPECT_NEAR(emitted, 50, 1);
    Run(*p, 1.43f);
    EXPECT_TRUE(p->IsPlaying());  // still alive: less than 2 s old
    // At 2.05 s the particles from about the first 0.05 s have passed their 2 s.
    Run(*p, 0.1f);
    EXPECT_LT(p->GetParticleCount(), emitted);
    Run(*p, 0.5f);
    EXPECT_EQ(p->GetParticleCount(), 0);
    EXPECT_FALSE(p->IsPlaying());
}

TEST_F(ParticleSystemTest, PoolCapsTheCountAndSteadyRunsAllocateNothing) {
    ParticleSystem* p = Make(true);
    p->maxParticles = 40;
    p->rateOverTime = 1000;
    p->GetGameObject()->SetActive(true);
    Run(*p, 0.2f);
    // Built once before counting, so that the mesh buffers have grown to their size when
    // allocations are watched.
    p->BuildBillboards({1, 0, 0}, {0, 1, 0});
    EXPECT_EQ(p->GetParticleCount(), 40);
    TestSupport::AllocationCounter heap;
    for (int i = 0; i < 100; ++i) {
        p->Simulate(0.016f);
        const Mesh& billboards = p->BuildBillboards({1, 0, 0}, {0, 1, 0});
        ASSERT_EQ(billboards.vertices.size(), static_cast<size_t>(p->GetParticleCount()) * 4);
    }
    EXPECT_EQ(heap.Count(), 0u);
    p->Stop(true);
    EXPECT_EQ(p->GetParticleCount(), 0);
}

TEST_F(ParticleSystemTest, MotionFollowsSpeedGravityAndTheSeed) {
    auto run = [this](int seed, float gravity) {
        ParticleSystem* p = Make(false);
        p->GetTransform()->localPosition = {0, 1, 0};
        p->seed = seed;
        p->shapeAngle = 10;
        p->startSpeed = 2;
        p->gravityModifier = gravity;
        p->GetGameObject()->SetActive(true);
        p->Emit(1);
        Run(*p, 0.5f);
        return p->GetParticle(0);
    };
    const Particle a = run(7, 0), b = run(7, 0), c = run(8, 0), falling = run(7, 1);
    EXPECT_EQ(a.position, b.position);  // same seed, same run
    EXPECT_NE(a.position, c.position);
    EXPECT_GT(a.position.z, 0.9f);  // emitted along the object's +z at 2 units/s
    EXPECT_NEAR(glm::length(a.velocity), 2, 1e-4f);
    // Free fall over 0.5 s is 0.5 * 9.81 * 0.25 = 1.23 units; the tolerance leaves room for the
    // error of stepping by 0.01 s.
    EXPECT_NEAR(falling.position.y - a.position.y, -0.5f * 9.81f * 0.25f, 0.05f);
    EXPECT_LT(a.color.a, 1);  // fades with age
}
