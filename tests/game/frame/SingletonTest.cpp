/*
 * Follows a service type through its life: the first read of Instance finds an active component in
 * a loaded scene or creates one in the persistent scene, and stores it. Once a component of the
 * type is destroyed, or the runtime quits, the type counts as shut down, and reads return null
 * with a warning instead of creating a new one. That state belongs to the type and outlives the
 * runtime, so ProgramState::Reset has to clear it between worlds.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/frame/Singleton.h"
#include "tests/game/frame/FrameFixture.h"

namespace Orvo {

/// A service that records when its creation steps ran.
class ProbeService : public Singleton<ProbeService> {
public:
    // Counts the runs, so a test can see that creation happened once and was complete when
    // Instance returned.
    void Awake() override { ++awakeCount; }
    int awakeCount = 0;
};

/// A second service type, to show that types do not share state.
class OtherProbeService : public Singleton<OtherProbeService> {};

}  // namespace Orvo

namespace Orvo::FrameTests {
namespace {

// The whole line is compared, including the type name with a dot between namespace and class.
constexpr const char* PROBE_WARNING =
    "[Singleton] Instance 'Orvo.ProbeService' already destroyed. Returning null.";

// Inactive objects are left out of this count, as the test with an inactive probe relies on.
size_t CountProbes(Engine::SceneRuntime& runtime) {
    std::vector<ProbeService*> found;
    runtime.FindObjectsOfType(found);
    return found.size();
}

using SingletonTest = FrameTest;

TEST_F(SingletonTest, CreatesOneNamedSurvivingInstanceOnFirstRead) {
    ProbeService* first = ProbeService::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->awakeCount, 1) << "the creation steps run before Instance returns";
    EXPECT_EQ(first->GetGameObject()->GetName(), "Orvo.ProbeService (Singleton)");
    EXPECT_EQ(first->GetGameObject()->GetScene(), runtime.GetPersistentScene());

    Step();
    EXPECT_EQ(ProbeService::Instance(), first);
    EXPECT_EQ(CountProbes(runtime), 1u);

    // The unload takes effect in the following step, so the instance is read after it.
    runtime.UnloadSceneAsync(scene);
    Step();
    EXPECT_EQ(ProbeService::Instance(), first) << "a created instance survives scene unloads";
}

TEST_F(SingletonTest, ReturnsAnActiveComponentFoundInALoadedSceneWithoutCreating) {
    // The inactive probe is made first, so a search that did not skip inactive objects would be
    // likely to meet it.
    Engine::GameObject* inactive = runtime.CreateObject("Inactive");
    inactive->AddComponent<ProbeService>();
    inactive->SetActive(false);
    Engine::GameObject* placed = runtime.CreateObject("Placed");
    ProbeService* placedProbe = placed->AddComponent<ProbeService>();

    // An object created by the read would raise the live count, even if the returned pointer were
    // right.
    const size_t objectsBefore = Engine::Object::LiveCount();
    EXPECT_EQ(ProbeService::Instance(), placedProbe);
    EXPECT_EQ(Engine::Object::LiveCount(), objectsBefore);
    EXPECT_EQ(placed->GetName(), "Placed");
    EXPECT_EQ(placed->GetScene(), scene) << "a found instance is not moved to the surviving scene";
    EXPECT_EQ(CountProbes(runtime), 1u);
}

TEST_F(SingletonTest, AfterQuitReturnsNothingAndWarnsOnEveryRead) {
    // Both types get an instance first, so Quit has stored services to shut down.
    ASSERT_NE(ProbeService::Instance(), nullptr);
    ASSERT_NE(OtherProbeService::Instance(), nullptr);
    runtime.Quit();

    Engine::LogCapture log;
    EXPECT_EQ(ProbeService::Instance(), nullptr);
    EXPECT_EQ(ProbeService::Instance(), nullptr);
    EXPECT_EQ(log.Count(PROBE_WARNING), 2);
    // Two reads give two warnings and no other line, so neither read logged a creation or an
    // error.
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(SingletonTest, ExistingNeitherFindsNorCreatesNorWarns) {
    runtime.CreateObject("Placed")->AddComponent<ProbeService>();
    // A component in the scene is not enough: Existing stays null until Instance has found and
    // stored it.
    EXPECT_EQ(ProbeService::Existing(), nullptr) << "only a stored instance counts";
    EXPECT_EQ(CountProbes(runtime), 1u);
    ProbeService* stored = ProbeService::Instance();
    EXPECT_EQ(ProbeService::Existing(), stored);

    runtime.Quit();
    Engine::LogCapture log;
    // The same read through Instance would warn here, so Existing suits code that may run during
    // shutdown.
    EXPECT_EQ(ProbeService::Existing(), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SingletonTest, ShuttingDownOneTypeLeavesOthersAlone) {
    ProbeService* probe = ProbeService::Instance();
    OtherProbeService* other = OtherProbeService::Instance();
    // Destroys the component alone; its game object is not what shuts the type down.
    runtime.Destroy(probe);
    Step();

    Engine::LogCapture log;
    EXPECT_EQ(ProbeService::Instance(), nullptr);
    EXPECT_EQ(OtherProbeService::Instance(), other);
    EXPECT_EQ(log.Count(PROBE_WARNING), 1);
}

// Shutdown is tied to the type, not to the stored pointer: destroying a second copy that Instance
// never returned is enough to make later reads null.
TEST_F(SingletonTest, DestroyingAnyComponentOfTheTypeShutsItDown) {
    ProbeService* stored = ProbeService::Instance();
    Engine::GameObject* copy = runtime.CreateObject("Second copy");
    copy->AddComponent<ProbeService>();
    runtime.Destroy(copy);
    Step();

    ASSERT_NE(Engine::Object::Resolve(stored->GetId()), nullptr) << "the stored one still exists";
    Engine::LogCapture log;
    EXPECT_EQ(ProbeService::Instance(), nullptr);
    EXPECT_EQ(log.Count(PROBE_WARNING), 1);
}

// A found instance stays in its own scene, so it goes with that scene, unlike a created one in the
// persistent scene.
TEST_F(SingletonTest, UnloadingTheSceneOfAFoundInstanceShutsTheTypeDown) {
    runtime.CreateObject("Placed")->AddComponent<ProbeService>();
    ASSERT_NE(ProbeService::Instance(), nullptr);
    runtime.UnloadSceneAsync(scene);
    Step();

    Engine::LogCapture log;
    EXPECT_EQ(ProbeService::Instance(), nullptr);
    EXPECT_EQ(log.Count(PROBE_WARNING), 1);
}

TEST_F(SingletonTest, ResetForgetsShutDownAndTheStoredInstance) {
    ASSERT_NE(ProbeService::Instance(), nullptr);
    runtime.Quit();
    // Clears the shut-down mark as well as the stored pointer; without it the read below would
    // return null.
    Engine::ProgramState::Reset();

    // A new world, as the next test sees it.
    Engine::SceneRuntime next;
    // The fixture's own runtime is still alive, so the scene compared below also shows that the
    // service was created in the newer one.
    next.CreateScene("Next");
    ProbeService* fresh = ProbeService::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetGameObject()->GetScene(), next.GetPersistentScene());
}

}  // namespace
}  // namespace Orvo::FrameTests
