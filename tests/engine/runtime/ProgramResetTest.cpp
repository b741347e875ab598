/*
 * Checks that ProgramState::Reset puts the engine's process-wide state back to its start values,
 * and that what must survive a reset does. Each test changes some state or makes objects, calls
 * Reset, then looks at the same state again. Three kinds of outcome are covered: values that
 * return to their defaults, objects and cached resources that are forgotten, and things that carry
 * on, such as current services, ids and the GL context. All of them share one process, so the
 * fixture renews the engine around every test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/QuitSignal.h"
#include "engine/platform/RunSettings.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/Mesh.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/GlContext.h"
#include "engine/ui/Canvas.h"
#include "tests/support/RuntimeFixture.h"

namespace {

using Engine::GameObject;
using Engine::Object;
using Engine::ProgramState;
using Engine::Ref;

class ProgramResetTest : public ::testing::Test {
protected:
    // Renewed both before and after: the first guards against what earlier tests left, the second
    // keeps this test's changes from later ones.
    ProgramResetTest() { TestSupport::FreshEngine(); }
    ~ProgramResetTest() override { TestSupport::FreshEngine(); }
};

// One piece of global state: change moves it off its start value, atStart tells whether it is
// there now.
struct StateCase {
    const char* name;
    std::function<void()> change;
    std::function<bool()> atStart;
};

class Unregistered : public Engine::Component {};

TEST_F(ProgramResetTest, EveryEngineStateIsBackAtItsStartValue) {
    // The first draw of a default-seeded mt19937, scaled to 0..1. The division is done in double
    // and narrowed once, because the random stream case compares with == and a different rounding
    // would fail.
    const float firstDraw = static_cast<float>(static_cast<double>(std::mt19937{}()) /
                                               static_cast<double>(std::mt19937::max()));
    // The atStart of the random stream takes a number from the stream, so it gives a true answer
    // only as the first draw after a reset. The loop below calls it just once after each change or
    // reset.
    const std::vector<StateCase> cases = {
        {"clock",
         [] {
             Engine::Time::SetTimeScale(2);
             Engine::Time::Advance(0.1);
         },
         [] { return Engine::Time::frameCount() == 0 && Engine::Time::timeScale() == 1; }},
        {"touches",
         [] {
             Engine::Input::PressFinger(0, {1, 2});
             Engine::Input::BeginFrame();
         },
         [] { return Engine::Input::touchCount() == 0; }},
        {"screen", [] { Engine::Screen::SetSize(10, 20); },
         [] { return Engine::Screen::width() == 540 && Engine::Screen::height() == 960; }},
        {"canvas screen",
         [] {
             Engine::Canvas::SetScreenSize({1, 1});
         },
         [] { return Engine::Canvas::GetScreenSize() == glm::vec2(1080, 1920); }},
        {"quit request", [] { Engine::QuitSignal::Request(3, "bye"); },
         [] {
             return !Engine::QuitSignal::Requested() && Engine::QuitSignal::ExitCode() == 0 &&
                    Engine::QuitSignal::Message().empty();
         }},
        {"resource root", [] { Engine::Resources::SetRoot("/nowhere"); },
         [] { return Engine::Resources::Root() == "assets"; }},
        {"component types",
         [] { Engine::ComponentRegistry::Register<Unregistered>("Test.Unregistered"); },
         [] { return Engine::ComponentRegistry::Find("Test.Unregistered") == nullptr; }},
        {"run settings", [] { Engine::RunSettings::Set("TEST_RESET_KEY", "set"); },
         [] { return Engine::RunSettings::Get("TEST_RESET_KEY", "unset") == "unset"; }},
        {"main thread work", [] { Engine::MainThreadQueue::Main().Post([] {}); },
         [] { return Engine::MainThreadQueue::Main().Pending() == 0; }},
        {"random stream", [] { Engine::Random::InitState(99); },
         [firstDraw] { return Engine::Random::value() == firstDraw; }},
        {"log level", [] { Engine::Log::SetMinimumLevel(Engine::LogLevel::Debug); },
         [] { return !Engine::Log::IsEnabled(Engine::LogLevel::Debug); }},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a clean reset, so a change made by the case before cannot
        // influence it.
        ProgramState::Reset();
        c.change();
        // Proves that the change took effect; otherwise the check after the reset would pass even
        // if Reset did nothing.
        EXPECT_FALSE(c.atStart());
        ProgramState::Reset();
        EXPECT_TRUE(c.atStart());
    }
}

TEST_F(ProgramResetTest, AnObjectThatOutlivesAResetIsForgottenAndNeverAliased) {
    auto survivor = std::make_unique<GameObject>("Survivor");
    const Ref<GameObject> stale = survivor.get();
    ProgramState::Reset();
    // The survivor is still allocated here, owned by the unique_ptr; Reset only drops it from the
    // registry, which empties every Ref to it.
    EXPECT_EQ(Object::LiveCount(), 0u);
    EXPECT_FALSE(stale);

    // New objects take the freed slots, but not the old generations.
    std::vector<std::unique_ptr<GameObject>> fresh;
    for (int i = 0; i < 8; ++i) {
        fresh.push_back(std::make_unique<GameObject>("Fresh"));
        EXPECT_EQ(Ref<GameObject>(fresh.back().get()).Get(), fresh.back().get());
    }
    EXPECT_FALSE(stale);
    // Counted just before the survivor dies: if its destructor released a slot that a fresh object
    // now uses, the count would fall and that object's Ref would stop resolving.
    const size_t live = Object::LiveCount();
    survivor.reset();  // unregisters from a registry that let it go already
    EXPECT_EQ(Object::LiveCount(), live);
    for (const auto& object : fresh) {
        EXPECT_EQ(Ref<GameObject>(object.get()).Get(), object.get());
    }
    fresh.clear();
    EXPECT_EQ(Object::LiveCount(), 0u);
}

TEST_F(ProgramResetTest, ARefToADestroyedObjectStaysEmptyAcrossAReset) {
    auto gone = std::make_unique<GameObject>("Gone");
    const Ref<GameObject> stale = gone.get();
    // Destroyed before the reset this time, so its slot is already free when Reset runs. The
    // generation must still move on, or one of the eight new objects could answer to the stale
    // Ref.
    gone.reset();
    ProgramState::Reset();
    std::vector<std::unique_ptr<GameObject>> fresh;
    for (int i = 0; i < 8; ++i) {
        fresh.push_back(std::make_unique<GameObject>("Fresh"));
    }
    EXPECT_FALSE(stale);
}

// A cached resource that holds an object, as a prefab holds its template.
struct HeldObject {
    GameObject object{"Cached"};
};

TEST_F(ProgramResetTest, CachedResourcesHoldingObjectsGoWithTheReset) {
    Engine::Resources::RegisterLoader<HeldObject>(
        [](const std::string&) { return std::make_shared<HeldObject>(); });
    // The shared_ptr returned by Load is gone after this statement, so only the cache keeps the
    // object alive and the weak_ptr shows when the cache lets go.
    std::weak_ptr<HeldObject> held = Engine::Resources::Load<HeldObject>("held");
    ASSERT_FALSE(held.expired());
    const Ref<GameObject> ref = &held.lock()->object;
    ProgramState::Reset();
    EXPECT_TRUE(held.expired());
    EXPECT_FALSE(ref);
    EXPECT_EQ(Object::LiveCount(), 0u);
}

// A store made at start-up and kept for the whole run, as the game's fallback store is.
TEST_F(ProgramResetTest, WhatIsCurrentStaysCurrentWhileItLives) {
    // The game keeps a fallback store for the whole process once it needed one.
    const bool hadStore = Engine::SettingsStore::HasCurrent();
    auto store = std::make_unique<Engine::SettingsStore>();
    Engine::EngineSystems systems;
    auto scenes = std::make_unique<Engine::SceneRuntime>();
    ProgramState::Reset();
    // Reset must not clear the pointer to a current service whose owner is still alive, or the
    // owner would go on unseen by the code that asks for Current().
    EXPECT_EQ(&Engine::SettingsStore::Current(), store.get());
    EXPECT_EQ(&Engine::RoutineScheduler::Current(), &systems.routines);
    EXPECT_EQ(&Engine::TweenManager::Current(), &systems.tweens);
    EXPECT_EQ(&Engine::SceneRuntime::Current(), scenes.get());
    scenes.reset();
    store.reset();
    EXPECT_FALSE(Engine::SceneRuntime::HasCurrent());
    EXPECT_EQ(Engine::SettingsStore::HasCurrent(), hadStore) << "the one before is current again";
}

TEST_F(ProgramResetTest, IdsMadeBeforeAResetKeepTheirMeaning) {
    const int propertyBefore = Engine::Shader::PropertyToID("_ResetTestColor");
    const uint64_t meshBefore = Engine::Mesh().GetSerial();
    ProgramState::Reset();
    // A new name is asked for first on purpose: had the reset emptied the table, this name could
    // be given the id that _ResetTestColor had before.
    EXPECT_NE(Engine::Shader::PropertyToID("_ResetTestOther"), propertyBefore);
    EXPECT_EQ(Engine::Shader::PropertyToID("_ResetTestColor"), propertyBefore);
    // Serials keep rising across a reset, so a new mesh is never mistaken for an older one.
    EXPECT_GT(Engine::Mesh().GetSerial(), meshBefore);
}

TEST_F(ProgramResetTest, TheGlContextIsLeftAsItIs) {
    using Engine::GlContext;
    const uint32_t current = GlContext::Current();
    const bool gles = GlContext::IsGles();
    ProgramState::Reset();
    EXPECT_EQ(GlContext::Current(), current);
    EXPECT_EQ(GlContext::IsGles(), gles);
    if (current != 0) {
        return;  // an earlier test's display is still up: a context of our own would end it
    }
    // Begin returns the generation of the new context. It must stay live through the reset, and
    // the next Begin must return a higher number.
    const uint32_t made = GlContext::Begin(true);
    ProgramState::Reset();
    EXPECT_TRUE(GlContext::IsLive(made));
    GlContext::End();
    const uint32_t next = GlContext::Begin(false);
    GlContext::End();
    EXPECT_GT(next, made) << "a generation came again after a reset";
}

}  // namespace
