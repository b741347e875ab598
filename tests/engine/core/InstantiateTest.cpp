/*
 * Checks that Engine::Instantiate copies what a component declares in VisitFields and leaves its
 * runtime state behind. Spinner declares two fields and builds a tween, a routine and a cache in
 * Start. The first test examines a copy before any frame has run on it, the second after two
 * frames, when the copy has started state of its own.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineWaits.h"
#include "engine/tween/Tweens.h"
#include "tests/support/RuntimeFixture.h"

namespace {

using Engine::GameObject;

// Runs until it is stopped and writes through the pointer on each resume, so the counter has to
// outlive it. Spinner starts it with itself as the owner.
Engine::Routine EveryFrame(int* ticks) {
    for (;;) {
        co_await Engine::WaitFrame();
        ++*ticks;
    }
}

// Declares its set-up and keeps runtime state of every kind: a counter, a started tween, a
// started routine and a cache.
class Spinner : public Engine::Component {
public:
    float speed = 1;
    Engine::Ref<Engine::Transform> axle;

    int updates = 0;
    float angle = 0;
    Engine::Tween spin;
    Engine::RoutineHandle ticking;
    int ticks = 0;
    std::vector<float> cache;

    // Only these two members reach a copy. A member added without a line here keeps its default in
    // the copy.
    void VisitFields(Engine::FieldVisitor& v) override {
        v.Field("speed", speed);
        v.Field("axle", axle);
    }
    void Start() override {
        // The tween lasts 10 s, so it is still active after the few frames the tests run.
        spin = Engine::Tweens::Value(0, 360, 10, [this](float a) { angle = a; }).SetTarget(this);
        ticking = Engine::RoutineScheduler::Current().Start(this, EveryFrame(&ticks));
        cache.assign(4, speed);
    }
    void Update() override { ++updates; }
};

class InstantiateTest : public TestSupport::RuntimeFixture {
protected:
    InstantiateTest() { Engine::ComponentRegistry::Register<Spinner>("Test.Spinner"); }

    // A spinner that has run a few frames, its axle a child of its object.
    Spinner* LiveSpinner() {
        GameObject* root = runtime.CreateObject("Wheel");
        GameObject* axle = runtime.CreateObject("Axle");
        axle->GetTransform()->SetParent(root->GetTransform());
        auto* spinner = root->AddComponent<Spinner>();
        // Set before the first Step, because Start reads speed to fill the cache.
        spinner->speed = 3;
        spinner->axle = axle->GetTransform();
        Step(5);
        return spinner;
    }
};

TEST_F(InstantiateTest, ACopyTakesTheDeclaredFieldsAndNoneOfTheRuntimeState) {
    Spinner* original = LiveSpinner();
    // These checks make sure that the original's runtime state really differs from the defaults;
    // otherwise finding defaults in the copy would prove nothing.
    ASSERT_GT(original->updates, 0);
    ASSERT_GT(original->ticks, 0);
    ASSERT_GT(original->angle, 0);
    ASSERT_TRUE(original->spin.IsActive());
    ASSERT_TRUE(systems.routines.IsRunning(original->ticking));
    ASSERT_FALSE(original->cache.empty());

    GameObject* wheel = Engine::Instantiate(*original->GetGameObject());
    const Spinner* copy = wheel->GetComponent<Spinner>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->speed, 3);
    // The reference has moved to the copy's own child and no longer points at the original's axle.
    EXPECT_EQ(copy->axle.Get(), wheel->Find("Axle")->GetTransform());

    // No frame has run since Instantiate, so the copy's Start has not filled these in yet.
    EXPECT_EQ(copy->updates, 0);
    EXPECT_EQ(copy->angle, 0);
    EXPECT_FALSE(copy->spin.IsActive());
    EXPECT_TRUE(copy->ticking.IsNull());
    EXPECT_EQ(copy->ticks, 0);
    EXPECT_TRUE(copy->cache.empty());
    // The original's tween and routine still drive the original alone.
    EXPECT_EQ(systems.tweens.ActiveCount(), 1u);
    EXPECT_EQ(systems.routines.RunningCount(), 1u);
}

TEST_F(InstantiateTest, ACopyStartsItsOwnRuntimeStateFromItsDeclaredFields) {
    Spinner* original = LiveSpinner();
    Spinner* copy = Engine::Instantiate(*original);
    Step(2);
    // The copy is updated from its first frame on, so two steps give two updates.
    EXPECT_EQ(copy->updates, 2);
    EXPECT_TRUE(copy->spin.IsActive());
    EXPECT_NE(copy->spin, original->spin);
    EXPECT_TRUE(systems.routines.IsRunning(copy->ticking));
    // Four entries of 3 show that the copied speed was already in place when Start ran; the
    // default would have given 1.
    EXPECT_EQ(copy->cache, std::vector<float>(4, 3.0f));
}

}  // namespace
