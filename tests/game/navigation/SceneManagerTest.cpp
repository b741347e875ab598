#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/navigation/Popup.h"
#include "game/navigation/SceneManager.h"
#include "tests/game/frame/FrameFixture.h"

namespace {

using Orvo::SceneID;
using Orvo::SceneManager;

std::vector<std::string> events;

/// A screen that animates only when told to, so tests control when requests finish.
template <class Base>
class ManualScreen : public Base {
public:
    // When set, the animation calls are logged but not passed to the base class, so the request
    // stays open until the test reports the end itself.
    bool manual = false;
    int inits = 0;
    void Init(const std::any& data) override {
        ++inits;
        // Data given to these screens must be a std::string; any_cast throws on any other type. A
        // request without data logs a plain ".Init".
        events.push_back(
            this->GetGameObject()->GetName() + ".Init" +
            (data.has_value() ? fmt::format("({})", std::any_cast<std::string>(data)) : ""));
    }
    void OnBackButtonPressed() override {
        events.push_back(this->GetGameObject()->GetName() + ".Back");
    }
    void AnimateIn() override {
        events.push_back(this->GetGameObject()->GetName() + ".In");
        if (!manual) {
            Base::AnimateIn();
        }
    }
    void AnimateOut() override {
        events.push_back(this->GetGameObject()->GetName() + ".Out");
        if (!manual) {
            Base::AnimateOut();
        }
    }
};

using TestScene = ManualScreen<Orvo::Scene>;
using TestPopup = ManualScreen<Orvo::Popup>;

// Read by the Home builder when the resource is built, so a test must set it before the step that
// loads Home.
bool manualHome = false;
bool homeAlive = true;

class SceneManagerTest : public Orvo::FrameTests::FrameTest {
protected:
    // After the fixture registered the game's own scene resources: these stand in for them.
    static void RegisterTestScreens() {
        Engine::SceneRuntime::RegisterSceneBuilder("Home", [](Engine::Scene&) {
            auto* s = Engine::CreateGameObject("HomeRoot")->AddComponent<TestScene>();
            s->manual = manualHome;
            s->aliveAfterClose = homeAlive;
        });
        Engine::SceneRuntime::RegisterSceneBuilder("Shop", [](Engine::Scene&) {
            Engine::GameObject* root = Engine::CreateGameObject("ShopRoot");
            // The controller sits on a child here, to show that the manager also finds it below
            // the root.
            Engine::CreateGameObject("Canvas", root)->AddComponent<TestScene>();
        });
        Engine::SceneRuntime::RegisterSceneBuilder("Gameplay", [](Engine::Scene&) {
            // Not kept after closing, so reopening has to build a new object, unlike Home, which
            // goes to the pool.
            Engine::CreateGameObject("G")->AddComponent<TestScene>()->aliveAfterClose = false;
        });
        for (const char* name : {"Rate", "Settings"}) {
            Engine::SceneRuntime::RegisterSceneBuilder(name, [](Engine::Scene&) {
                Engine::CreateGameObject("P")->AddComponent<TestPopup>();
            });
        }
        // A resource with no controller at all, used to exercise the failure path.
        Engine::SceneRuntime::RegisterSceneBuilder(
            "Gift", [](Engine::Scene&) { Engine::CreateGameObject("Empty"); });
    }

    SceneManagerTest() {
        RegisterTestScreens();
        // These are globals and would otherwise carry values over from the previous test.
        events.clear();
        manualHome = false;
        homeAlive = true;
        manager = SceneManager::Instance();
    }

    // Gives null both when the screen is not loaded and when its controller is not a T.
    template <class T = Orvo::SceneBase>
    T* Loaded(SceneID id) {
        return dynamic_cast<T*>(manager->GetLoadedScene(id));
    }

    SceneManager* manager = nullptr;
};

TEST_F(SceneManagerTest, NamesAndIds) {
    EXPECT_STREQ(Orvo::SceneNames::GetSceneName(SceneID::GameManager), "InvalidScene");
    EXPECT_STREQ(Orvo::SceneNames::GetSceneName(SceneID::END), "InvalidScene");
    EXPECT_STREQ(Orvo::SceneNames::GetSceneName(SceneID::AcademyGameplay), "AcademyGameplay");
    EXPECT_EQ(SceneManager::GetSceneID("Shop"), SceneID::Shop);
    EXPECT_EQ(SceneManager::GetSceneID("shop"), SceneID::END);
    EXPECT_TRUE(SceneManager::Initialized());
}

TEST_F(SceneManagerTest, OpenLoadsAdoptsAndInitsTheScreen) {
    manager->OpenScene(SceneID::Home, std::string("hello"), Orvo::SceneOpenType::Additive);
    EXPECT_EQ(Loaded(SceneID::Home), nullptr);  // nothing happens before the step
    Step(3);
    auto* home = Loaded<TestScene>(SceneID::Home);
    ASSERT_NE(home, nullptr);
    // The builder called this object HomeRoot. The manager renames it after the scene before Init
    // runs, which is why the log below reads "Home.Init".
    EXPECT_EQ(home->GetGameObject()->GetName(), "Home");
    EXPECT_EQ(home->id, SceneID::Home);
    EXPECT_EQ(home->GetGameObject()->GetParent(), manager->SceneNode());
    EXPECT_EQ(events, (std::vector<std::string>{"Home.Init(hello)", "Home.In"}));
    EXPECT_TRUE(manager->IsIdle());
    EXPECT_EQ(runtime.GetSceneByName("Home"), nullptr);  // the resource itself was unloaded
    // The controller may sit below the resource's root.
    manager->OpenScene(SceneID::Shop);
    Step(3);
    EXPECT_NE(Loaded(SceneID::Shop), nullptr);
    EXPECT_EQ(manager->VisibleScenes().size(), 2u);
}

TEST_F(SceneManagerTest, CloseThenOpenInOneFrameRunsInOrder) {
    manualHome = true;
    manager->OpenScene(SceneID::Home);
    Step(2);
    auto* home = Loaded<TestScene>(SceneID::Home);
    // Home is in manual mode, so the open is still pending. Ending it here lets the close start;
    // otherwise both requests below would wait behind it.
    manager->OnSceneAnimatedIn(home);
    events.clear();
    manager->CloseScene(SceneID::Home);
    manager->OpenScene(SceneID::Shop);
    Step(5);
    // The shop waits until the home screen has animated out.
    EXPECT_EQ(events, (std::vector<std::string>{"Home.Out"}));
    EXPECT_EQ(Loaded(SceneID::Shop), nullptr);
    manager->OnSceneAnimatedOut(home);
    EXPECT_FALSE(home->GetGameObject()->activeSelf());
    // Home is kept after closing, so it is moved to the pool node and switched off rather than
    // destroyed.
    EXPECT_EQ(home->GetGameObject()->GetParent(), manager->PoolNode());
    Step(3);
    EXPECT_NE(Loaded(SceneID::Shop), nullptr);
}

TEST_F(SceneManagerTest, PooledScreenIsReusedWithoutLoading) {
    manager->OpenScene(SceneID::Home);
    Step(3);
    auto* home = Loaded<TestScene>(SceneID::Home);
    manager->CloseScene();
    Step(2);
    manager->OpenScene(SceneID::Home, std::string("again"));
    Step(1);
    EXPECT_EQ(Loaded<TestScene>(SceneID::Home), home);
    // The same object comes back, but Init runs again, so a screen must cope with being
    // initialised more than once.
    EXPECT_EQ(home->inits, 2);
    EXPECT_TRUE(home->GetGameObject()->activeInHierarchy());
    // Opening a screen that is already open does nothing.
    manager->OpenScene(SceneID::Home, std::string("third"));
    Step(2);
    EXPECT_EQ(home->inits, 2);
}

TEST_F(SceneManagerTest, ReloadRebuildsAScreenThatIsNotKept) {
    manager->OpenScene(SceneID::Home);
    manager->OpenScene(SceneID::Gameplay);
    Step(6);
    // The reference turns false once its object is destroyed, where a raw pointer would dangle.
    Engine::Ref<Orvo::SceneBase> first(Loaded(SceneID::Gameplay));
    manager->ReloadScene(SceneID::Gameplay, std::string("next"));
    Step(4);
    EXPECT_FALSE(first);
    Orvo::SceneBase* second = Loaded(SceneID::Gameplay);
    ASSERT_NE(second, nullptr);
    // Home holds index 0, so the rebuilt screen must come back at index 1, still in front of it.
    EXPECT_EQ(second->GetTransform()->GetSiblingIndex(), 1);
    EXPECT_EQ(manager->VisibleScenes().back().Get(), second);
    EXPECT_EQ(events.back(), "Gameplay.In");
}

TEST_F(SceneManagerTest, PopupOverPopupCoversAndUncovers) {
    manager->OpenPopup(SceneID::Rate);
    Step(3);
    auto* rate = Loaded<TestPopup>(SceneID::Rate);
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(rate->GetGameObject()->GetParent(), manager->PopupNode());
    manager->OpenPopup(SceneID::Settings);
    Step(3);
    auto* settings = Loaded<TestPopup>(SceneID::Settings);
    ASSERT_NE(settings, nullptr);
    // A covered popup is switched off but still counts as visible, hence two entries below.
    // Closing the top one brings it back without another Init.
    EXPECT_FALSE(rate->GetGameObject()->activeSelf());
    EXPECT_EQ(manager->VisiblePopups().size(), 2u);
    manager->OpenPopup(SceneID::Settings);  // already showing
    Step(2);
    EXPECT_EQ(settings->inits, 1);
    events.clear();
    manager->ClosePopup();
    Step(2);
    EXPECT_EQ(events, (std::vector<std::string>{"Settings.Out", "Rate.In"}));
    EXPECT_TRUE(rate->GetGameObject()->activeSelf());
    EXPECT_EQ(manager->VisiblePopups().size(), 1u);
}

TEST_F(SceneManagerTest, BackKeyGoesToTheTopmostPopupFirst) {
    manager->OpenScene(SceneID::Home);
    Step(3);
    events.clear();
    Engine::Input::PressKey(Engine::Key::Back);
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"Home.Back"}));
    manager->OpenPopup(SceneID::Rate);
    Step(3);
    events.clear();
    // The key is let go for a frame so that the next PressKey is a new press. Only the popup may
    // then receive it, although Home is still open beneath.
    Engine::Input::ReleaseKey(Engine::Key::Back);
    Step();
    Engine::Input::PressKey(Engine::Key::Back);
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"Rate.Back"}));
}

TEST_F(SceneManagerTest, EmptyClosesFinishAtOnceAndControllerlessResourcesAreDropped) {
    Engine::LogCapture log;
    manager->ClosePopup();
    manager->CloseScene();
    manager->OpenScene(SceneID::Gift);
    manager->OpenScene(SceneID::Home);
    // One request per frame: two empty closes, the load of Gift, then Home.
    Step(4);
    // After four frames Home is not there yet; the fifth adopts it. The failed Gift does not block
    // the queue, but it does bring in the gameplay level as a fallback.
    EXPECT_EQ(Loaded(SceneID::Home), nullptr);
    Step();
    EXPECT_TRUE(log.Contains("scene resource 'Gift' has no screen controller"));
    EXPECT_NE(Loaded(SceneID::Home), nullptr);
    Step(3);
    EXPECT_TRUE(manager->IsSettled());  // with the level it fell back to
    EXPECT_NE(Loaded(SceneID::Gameplay), nullptr);
}

TEST_F(SceneManagerTest, AScreenThatCannotBeMadeLeadsBackHomeOverTheLevel) {
    struct Case {
        const char* what;
        SceneID asked;
        const char* line;
    };
    const Case cases[] = {
        {"a made-up id", static_cast<SceneID>(97), "SceneManager: InvalidScene: no scene resource"},
        {"no controller", SceneID::Gift, "scene resource 'Gift' has no screen controller"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        manager->OpenScene(SceneID::Gameplay);
        manager->OpenScene(SceneID::Home);
        Step(6);
        // As the academy button does: the home screen and the level close, then the screen
        // that has nothing behind it is asked for.
        Engine::LogCapture log;
        manager->CloseScene(SceneID::Home);
        manager->CloseScene(SceneID::Gameplay);
        manager->OpenScene(c.asked);
        Step(12);
        // The failure is logged once, though twelve frames pass, so the request is dropped and not
        // retried.
        EXPECT_EQ(log.Count(c.line), 1);
        ASSERT_NE(Loaded(SceneID::Gameplay), nullptr);
        EXPECT_TRUE(Loaded(SceneID::Gameplay)->GetGameObject()->activeSelf());
        EXPECT_TRUE(manager->IsSettled());
        // Clears the screens so that the next case starts with nothing open.
        manager->CloseScenes();
        Step(2);
    }
}

TEST_F(SceneManagerTest, AMissingHomeScreenIsAskedForOnceOnly) {
    // With Home gone too, the fallback fails as well. The manager must then settle and not keep
    // asking for Home, which would log the second line again and again.
    Engine::SceneRuntime::UnregisterSceneBuilder("Home");
    manager->OpenScene(SceneID::Gameplay);
    Step(3);
    Engine::LogCapture log;
    manager->OpenScene(static_cast<SceneID>(97));
    Step(20);
    EXPECT_TRUE(manager->IsSettled());
    EXPECT_EQ(log.Count("SceneManager: InvalidScene: no scene resource"), 1);
    EXPECT_EQ(log.Count("SceneManager: Home: no scene resource"), 1);
}

TEST_F(SceneManagerTest, ReloadScenesReopensEveryVisibleScene) {
    manager->OpenScene(SceneID::Home);
    manager->OpenScene(SceneID::Shop);
    Step(6);
    events.clear();
    manager->ReloadScenes();
    Step(6);
    // No ".Out" entries appear: a reload does not animate the old screens away, and the scenes
    // return in their former order.
    EXPECT_EQ(events, (std::vector<std::string>{"Home.Init", "Home.In", "Shop.Init", "Shop.In"}));
    EXPECT_EQ(manager->VisibleScenes().size(), 2u);
}

#ifdef FROSTING_DEBUG_CHECKS
TEST_F(SceneManagerTest, ARequestThatNeverFinishesIsReportedByName) {
    std::vector<std::string> failures;
    Engine::SetAssertionHandler([&](std::string_view what) { failures.emplace_back(what); });
    Engine::LogCapture log;
    manualHome = true;
    manager->OpenScene(SceneID::Home);
    // 660 frames at 1/60 s are 11 s, one second past the limit. The single failure expected below
    // shows that the report is not repeated each frame.
    Step(60 * 11);
    // The handler captures a local vector by reference, so it has to be removed before the test
    // ends.
    Engine::SetAssertionHandler({});
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_TRUE(log.Contains("OpenScene of 'Home' has waited more than 10 s"));
}
#endif

}  // namespace
