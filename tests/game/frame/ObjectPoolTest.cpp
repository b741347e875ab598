/*
 * Checks that a pool clones its template, hands returned instances back newest first and passes
 * over those destroyed while free. The cases call Spawn and Despawn directly on objects made in
 * the fixture's runtime, and step a frame after a Destroy before they spawn again.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/frame/FPS.h"
#include "game/frame/ObjectPool.h"
#include "tests/game/frame/FrameFixture.h"

namespace Orvo::FrameTests {
namespace {

using ObjectPoolTest = FrameTest;

TEST_F(ObjectPoolTest, ReusesReturnedInstancesLastInFirstOut) {
    Engine::GameObject* sprinkle = runtime.CreateObject("Sprinkle");
    ObjectPool<Engine::GameObject> pool(sprinkle, 4);

    Engine::GameObject* a = pool.Spawn();
    Engine::GameObject* b = pool.Spawn();
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, sprinkle);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->GetName(), "Sprinkle");

    b->SetActive(false);
    pool.Despawn(a);
    pool.Despawn(b);
    // Returning null is ignored, so the count below stays at 2, for a and b.
    pool.Despawn(nullptr);
    EXPECT_EQ(pool.InactiveCount(), 2u);
    EXPECT_EQ(pool.Spawn(), b);
    EXPECT_FALSE(b->activeSelf()) << "spawning neither activates nor resets";
    EXPECT_EQ(pool.Spawn(), a);
    // Both returned instances are out again, so c has to be a new clone.
    Engine::GameObject* c = pool.Spawn();
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
}

TEST_F(ObjectPoolTest, SkipsInstancesDestroyedWhileFreeAndCopiesComponents) {
    FPS* label = runtime.CreateObject("Label")->AddComponent<FPS>();
    ObjectPool<FPS> pool(label, 2);
    FPS* kept = pool.Spawn();
    FPS* lost = pool.Spawn();
    ASSERT_NE(kept, nullptr);
    EXPECT_NE(kept->GetGameObject(), label->GetGameObject());
    pool.Despawn(kept);
    pool.Despawn(lost);
    runtime.Destroy(lost->GetGameObject());
    Step();
    EXPECT_EQ(pool.Spawn(), kept);

    // With kept handed out the pool has nothing free, so this Spawn needs the template, which is
    // gone.
    runtime.Destroy(label->GetGameObject());
    Step();
    Engine::LogCapture log;
    EXPECT_EQ(pool.Spawn(), nullptr);
    EXPECT_TRUE(log.Contains("POOL: "));
}

}  // namespace
}  // namespace Orvo::FrameTests
