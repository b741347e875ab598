/*
 * Drives a SceneRuntime frame by frame to check how scenes load, unload and hand over objects, and
 * that steady frames allocate nothing. Load and unload calls only file a request, and the tests
 * look for the result after calling Step. Scenes come from builder functions that the fixture
 * registers by name, and a Marker on an object makes it easy to find again. The allocation test
 * has its own fixture and warms up before it counts.
 */
#include <gtest/gtest.h>

#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/RuntimeFixture.h"

namespace {

using Engine::GameObject;

class Marker : public Engine::Component {
public:
    int destroyed = 0;
    int updates = 0;
    void Update() override { ++updates; }
    void OnDestroy() override { ++destroyed; }
};

class SceneTest : public TestSupport::RuntimeFixture {
protected:
    // The builders only get registered here and run when a test loads their scene. They don't say
    // where an object goes: one created while a builder runs lands in the scene being loaded,
    // which is why Built ends up with one root object.
    SceneTest() {
        Engine::SceneRuntime::RegisterSceneBuilder("Built", [](Engine::Scene&) {
            Engine::CreateGameObject("BuiltRoot")->AddComponent<Marker>();
        });
        // A scene that sets up a service that outlives it, as the first scene does.
        Engine::SceneRuntime::RegisterSceneBuilder("WithSurvivor", [](Engine::Scene&) {
            GameObject* service = Engine::CreateGameObject("Service");
            service->AddComponent<Marker>();
            Engine::SceneRuntime::Current().DontDestroyOnLoad(service);
        });
    }
};

TEST_F(SceneTest, SceneLoadsCompleteOnALaterFrame) {
    bool completed = false;
    auto op = runtime.LoadSceneAsync("Built", Engine::LoadSceneMode::Additive);
    // Setting the callback after the request works because the load can't finish before the next
    // Step.
    op->completed = [&](Engine::Scene* s) { completed = s && s->GetName() == "Built"; };
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(runtime.FindObjectOfType<Marker>(), nullptr);
    Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(completed);
    Engine::Scene* built = runtime.GetSceneByName("Built");
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->GetRootGameObjects().size(), 1u);
    EXPECT_NE(runtime.FindObjectOfType<Marker>(), nullptr);
}

TEST_F(SceneTest, UnloadDestroysObjectsExceptSurvivors) {
    runtime.LoadSceneAsync("Built", Engine::LoadSceneMode::Additive);
    Step(2);
    Engine::Scene* built = runtime.GetSceneByName("Built");
    GameObject* survivor = runtime.CreateObject("Survivor");
    survivor->AddComponent<Marker>();
    runtime.DontDestroyOnLoad(survivor);
    // A Ref turns false once its object is destroyed, so it can still be tested after the unload,
    // when a raw pointer would dangle.
    Engine::Ref<Marker> doomed(built->GetRootGameObjects()[0]->GetComponent<Marker>());
    runtime.UnloadSceneAsync(built);
    Step();
    EXPECT_EQ(runtime.GetSceneByName("Built"), nullptr);
    EXPECT_FALSE(doomed);
    std::vector<Marker*> markers;
    runtime.FindObjectsOfType(markers);
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0]->GetGameObject(), survivor);
    EXPECT_EQ(survivor->GetScene(), runtime.GetPersistentScene());
}

TEST_F(SceneTest, AnObjectKeptFromALoadingSceneRunsInThePersistentScene) {
    runtime.LoadSceneAsync("WithSurvivor", Engine::LoadSceneMode::Single);
    Step(3);
    const Marker* service = runtime.FindObjectOfType<Marker>();
    ASSERT_NE(service, nullptr) << "made while its scene loaded, it was never enabled";
    EXPECT_EQ(service->GetGameObject()->GetScene(), runtime.GetPersistentScene());
    // An update count above zero shows that the marker was really enabled after the move, not
    // merely findable.
    EXPECT_GT(service->updates, 0);
}

TEST_F(SceneTest, SingleModeReplacesScenesAndUnknownNamesAreReported) {
    Engine::LogCapture log;
    runtime.CreateObject("Old")->AddComponent<Marker>();
    runtime.LoadSceneAsync("Built", Engine::LoadSceneMode::Single);
    // The unknown name is requested while the good load is still waiting, which shows that it
    // costs a log line and doesn't hold up Built.
    runtime.LoadSceneAsync("NoSuchScene", Engine::LoadSceneMode::Additive);
    Step(2);
    EXPECT_EQ(runtime.GetSceneByName("Test"), nullptr);
    EXPECT_NE(runtime.GetSceneByName("Built"), nullptr);
    EXPECT_TRUE(log.Contains("SCENE: NoSuchScene: no scene resource of that name"));
}

TEST_F(SceneTest, FindObjectsSkipsInactiveAndDisabled) {
    runtime.CreateObject("A")->AddComponent<Marker>();
    // Of three markers only A's counts: B's component is switched off, and C's whole object is
    // inactive.
    runtime.CreateObject("B")->AddComponent<Marker>()->SetEnabled(false);
    GameObject* c = runtime.CreateObject("C");
    c->AddComponent<Marker>();
    c->SetActive(false);
    std::vector<Marker*> found;
    runtime.FindObjectsOfType(found);
    EXPECT_EQ(found.size(), 1u);
}

}  // namespace

namespace {

class Spinner : public Engine::Component {
public:
    void Update() override { GetTransform()->Rotate({0, 1, 0}); }
};

class FrameAllocationTest : public TestSupport::RuntimeFixture {};

TEST_F(FrameAllocationTest, SteadyFramesOfUpdatingObjectsAllocateNothing) {
    for (int i = 0; i < 200; ++i) {
        runtime.CreateObject("Spinner")->AddComponent<Spinner>();
    }
    // The destroyed object and the three frames come before the counter, so deferred destruction
    // and first-frame work are over when counting starts. Only the next ten frames must be free of
    // allocations.
    Engine::Destroy(runtime.CreateObject("Doomed"));
    Step(3);
    TestSupport::AllocationCounter counter;
    Step(10);
    EXPECT_EQ(counter.Count(), 0u);
}

}  // namespace
