/*
 * Tests when component callbacks run and in what order. A recording component appends its tag and
 * the callback's name to one global list, and tests compare that list after creating, switching,
 * stepping or destroying objects. Callbacks such as Awake and OnDisable run inside the call that
 * causes them, while Start and the updates wait for a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "tests/support/RuntimeFixture.h"

namespace {

using Engine::Component;
using Engine::GameObject;

// Shared by all recorders and outlives each test, so the fixture's constructor empties it.
std::vector<std::string> calls;

class Recorder : public Component {
public:
    // Read at each callback, so a tag set after AddComponent shows up only from the next callback
    // on.
    std::string tag = "r";
    void Awake() override { calls.push_back(tag + ".Awake"); }
    void OnEnable() override { calls.push_back(tag + ".OnEnable"); }
    void Start() override { calls.push_back(tag + ".Start"); }
    void Update() override { calls.push_back(tag + ".Update"); }
    void LateUpdate() override { calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(tag + ".OnDestroy"); }
};

// Adds one recorder from inside its own Update, which changes the set of components while a frame
// is running.
class Spawner : public Component {
public:
    void Update() override {
        if (!spawned) {
            spawned = true;
            auto* r = GetGameObject()->AddComponent<Recorder>();
            r->tag = "late";
        }
    }
    bool spawned = false;
};

class LifecycleTest : public TestSupport::RuntimeFixture {
protected:
    LifecycleTest() { calls.clear(); }
};

TEST_F(LifecycleTest, RunsCallbacksInDocumentedOrder) {
    GameObject* go = runtime.CreateObject("A");
    go->AddComponent<Recorder>();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update",
                                               "r.LateUpdate"}));
    calls.clear();
    go->SetActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.OnDisable"}));
    Step();
    // Still only OnDisable: an inactive object gets no updates.
    EXPECT_EQ(calls.size(), 1u);
    go->SetActive(true);
    Step();
    // Start runs once only; a re-enabled component goes straight to Update.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"r.OnDisable", "r.OnEnable", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectsWaitForActivationBeforeAwake) {
    GameObject* parent = runtime.CreateObject("Parent");
    parent->SetActive(false);
    GameObject* child = runtime.CreateObject("Child", parent);
    child->AddComponent<Recorder>();
    EXPECT_TRUE(calls.empty());
    // activeSelf is the object's own flag; activeInHierarchy also needs every parent to be active.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdatesButAwakes) {
    GameObject* go = runtime.CreateObject("A");
    auto* r = go->AddComponent<Recorder>();
    // The component woke inside AddComponent, so OnEnable is already recorded and this call adds
    // OnDisable. Start does not run while it is disabled.
    r->SetEnabled(false);
    Step(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable"}));
    EXPECT_FALSE(r->IsActiveAndEnabled());
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    GameObject* go = runtime.CreateObject("A");
    go->AddComponent<Spawner>();
    Step();
    // Awake ran inside AddComponent, before the spawner set the tag.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    calls.clear();
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject* go = runtime.CreateObject("A");
    auto* r = go->AddComponent<Recorder>();
    // A Ref tests false once its object is destroyed, so unlike the raw pointer it can still be
    // asked after the frame.
    Engine::Ref<Recorder> ref(r);
    Engine::Ref<GameObject> goRef(go);
    Step();
    calls.clear();
    Engine::Destroy(go);
    EXPECT_TRUE(ref);  // still there until the frame ends
    // The object was marked between two frames, so it still gets this frame's updates before
    // OnDisable and OnDestroy.
    Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(goRef);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
    EXPECT_TRUE(scene->GetRootGameObjects().empty());
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
    GameObject* go = runtime.CreateObject("A");
    auto* r = go->AddComponent<Recorder>();
    Engine::Destroy(r);
    Engine::Destroy(r);  // twice is harmless
    Step();
    // The one left is the component the object had before the recorder was added.
    EXPECT_EQ(go->GetComponents().size(), 1u);
    // It still lives out the frame in which it was destroyed.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update",
                                               "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, RefOfAReusedSlotStaysEmpty) {
    Engine::Ref<GameObject> old(runtime.CreateObject("Old"));
    // Destroyed at once rather than at the end of a frame, so its slot is free for the next
    // object. The old Ref must not come to mean that new object.
    runtime.DestroyImmediate(old.Get());
    GameObject* fresh = runtime.CreateObject("Fresh");
    EXPECT_FALSE(old);
    EXPECT_EQ(Engine::Ref<GameObject>(fresh).Get(), fresh);
}

TEST_F(LifecycleTest, UpdateOrderIsTheOrderOfEnabling) {
    for (const char* tag : {"a", "b", "c"}) {
        // The recorders were enabled in the order a, b, c.
        runtime.CreateObject(tag)->AddComponent<Recorder>()->tag = tag;
    }
    Step();
    calls.clear();
    GameObject* a = scene->GetRootGameObjects()[0].get();
    // Switching off and on again moves the component to the back of the order, for Update and
    // LateUpdate alike.
    a->SetActive(false);
    a->SetActive(true);
    calls.clear();
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"b.Update", "c.Update", "a.Update", "b.LateUpdate",
                                               "c.LateUpdate", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, QuitTellsLiveComponents) {
    struct QuitListener : Component {
        int quits = 0;
        void OnApplicationQuit() override { ++quits; }
    };
    auto* q = runtime.CreateObject("A")->AddComponent<QuitListener>();
    runtime.Quit();
    // A second Quit must not tell the components again.
    runtime.Quit();
    EXPECT_EQ(q->quits, 1);
    EXPECT_TRUE(runtime.IsQuitting());
}

}  // namespace
