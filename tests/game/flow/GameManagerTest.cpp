/*
 * Drives the start-up object through the frames in which it sets up the services and opens the
 * gameplay scene. Fake clients are installed first, then StartUp creates the manager, whose
 * analytics check finishes apart from the frames. WaitForCheck waits for that result, but its
 * continuation sits in the main-thread queue until the next Step drains it, so the tests can look
 * at the state before and after. Openings of the gameplay scene are counted by their log line, and
 * configuration fetches by a client that does nothing else.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>

#include "engine/core/Log.h"
#include "game/data/RemoteConfigClient.h"
#include "game/flow/GameManager.h"
#include "game/navigation/SceneManager.h"
#include "game/services/LocalAnalyticsClient.h"
#include "game/services/LocalSocialClient.h"
#include "tests/game/frame/FrameFixture.h"

namespace Orvo::FrameTests {
namespace {

// The log line that stands for one opening of the gameplay scene; its count shows whether an
// opening was repeated.
constexpr const char* OPEN_GAMEPLAY = "SceneManager: open Gameplay";

/// A remote configuration that only notes when its fetch was started, and from where.
class FetchCounter : public RemoteConfigClient {
public:
    // Must be set before the client is installed: Fetch calls it unchecked, and calling an empty
    // std::function throws.
    std::function<void()> onFetch;
    void SetDefaults(std::map<std::string, RemoteValue, std::less<>>) override {}
    // The completion callback is dropped, so a fetch never finishes and nothing that waits for it
    // runs in these tests.
    void Fetch(FetchDone) override { onFetch(); }
    void Activate() override {}
    std::string GetString(std::string_view) const override { return {}; }
    int64_t GetLong(std::string_view) const override { return 0; }
    double GetDouble(std::string_view) const override { return 0; }
    bool GetBool(std::string_view) const override { return false; }
};

// The client pointers are borrowed: ownership moves to the service slots, and the tests keep these
// to query the fakes.
class GameManagerTest : public FrameTest {
protected:
    /// Installs local clients whose dependency check reports `available`.
    void UseClients(bool available) {
        auto analyticsClient = std::make_unique<LocalAnalyticsClient>(available);
        analytics = analyticsClient.get();
        AnalyticsClient::Set(std::move(analyticsClient));
        auto socialClient = std::make_unique<LocalSocialClient>();
        social = socialClient.get();
        SocialClient::Set(std::move(socialClient));
        // This device answers "device-42", which the analytics user id is later compared with.
        auto recordingDevice = std::make_unique<RecordingDevice>();
        Engine::Device::Set(std::move(recordingDevice));
    }

    /// Counts the configuration fetches that start-up starts; `onFetch` also runs for each.
    void CountFetches(
        int& fetches, std::function<void()> onFetch = [] {}) {
        auto client = std::make_unique<FetchCounter>();
        // The counter is captured by reference and must outlive any fetch, while the callback is
        // copied. The count goes up before the callback runs.
        client->onFetch = [&fetches, onFetch] {
            ++fetches;
            onFetch();
        };
        RemoteConfigClient::Set(std::move(client));
    }

    /// The first scene's start-up object, as the game loads it in some frame.
    GameManager* StartUp() {
        // One frame passes first, so the manager is created in a world that is already running.
        Step();
        return runtime.CreateObject("GameManager")->AddComponent<GameManager>();
    }

    TempResources resources;
    LocalAnalyticsClient* analytics = nullptr;
    LocalSocialClient* social = nullptr;
};

TEST_F(GameManagerTest, AvailableAnalyticsIsSetUpOnTheMainThreadThenMarkedReady) {
    UseClients(true);
    int configInits = 0;
    bool configSawFreshClient = false;
    bool configOnMainThread = false;
    const auto mainThread = std::this_thread::get_id();
    // The state is sampled inside the fetch itself, because afterwards the order of fetch,
    // settings and ready flag could no longer be told apart.
    CountFetches(configInits, [&] {
        configOnMainThread = std::this_thread::get_id() == mainThread;
        configSawFreshClient = !analytics->IsCollectionEnabled() && !GameManager::AnalyticsReady();
    });

    StartUp();
    // Checked with no frame in between, so the frame rate and the social client are set while the
    // component is being added.
    EXPECT_EQ(Engine::Time::targetFrameRate(), 60);
    EXPECT_TRUE(social->IsInitialized());
    analytics->WaitForCheck();
    EXPECT_FALSE(GameManager::AnalyticsReady()) << "the continuation waits for the main thread";

    // Step drains the main-thread queue, which is where the continuation runs.
    Step();
    EXPECT_TRUE(GameManager::AnalyticsReady());
    EXPECT_EQ(configInits, 1);
    EXPECT_TRUE(configOnMainThread);
    EXPECT_TRUE(configSawFreshClient) << "remote configuration starts before the settings";
    EXPECT_TRUE(analytics->IsCollectionEnabled());
    EXPECT_EQ(analytics->UserProperty(AnalyticsClient::USER_PROPERTY_SIGN_UP_METHOD), "Google");
    EXPECT_EQ(analytics->UserId(), "device-42");

    // Further frames must not start a second fetch.
    Step(3);
    EXPECT_EQ(configInits, 1);
}

TEST_F(GameManagerTest, FailedCheckStillOpensGameplayOneFrameLater) {
    UseClients(false);
    int configInits = 0;
    CountFetches(configInits);

    // Captured from before the start-up, so an opening logged too early would be seen as well.
    Engine::LogCapture log;
    StartUp();
    analytics->WaitForCheck();
    EXPECT_FALSE(log.Contains(OPEN_GAMEPLAY));

    Step();
    EXPECT_EQ(log.Count(OPEN_GAMEPLAY), 1) << "one frame after start-up";
    Step(3);
    // The log line comes one frame after start-up, but the scene is looked for only after three
    // more frames, which give the load time to finish.
    EXPECT_NE(SceneManager::Instance()->GetLoadedScene(SceneID::Gameplay), nullptr);
    EXPECT_NE(runtime.GetSceneByName("Test"), nullptr) << "opened on top of the first scene";

    EXPECT_EQ(log.Count(OPEN_GAMEPLAY), 1);
    EXPECT_FALSE(GameManager::AnalyticsReady());
    EXPECT_EQ(configInits, 0);
    EXPECT_FALSE(analytics->IsCollectionEnabled());
}

// The start-up opens gameplay once by itself; the explicit call adds one more, so the count goes
// from 1 to 2.
TEST_F(GameManagerTest, StartGameRunsTheLoadingRoutineOnceMore) {
    UseClients(false);
    Engine::LogCapture log;
    GameManager* manager = StartUp();
    Step();
    manager->StartGame();
    // Still 1 right after the call: the routine opens the scene in a later frame, not inside
    // StartGame.
    EXPECT_EQ(log.Count(OPEN_GAMEPLAY), 1);
    Step(3);
    EXPECT_EQ(log.Count(OPEN_GAMEPLAY), 2);
    // Lets the check end before the fixture is taken down.
    analytics->WaitForCheck();
}

TEST_F(GameManagerTest, TheContinuationOfARemovedManagerDoesNothing) {
    UseClients(true);
    GameManager* manager = StartUp();
    analytics->WaitForCheck();
    // The manager has to be gone before Step, which drains the queue ahead of ticking the runtime.
    // The continuation is then run with its owner already destroyed.
    runtime.DestroyImmediate(manager->GetGameObject());
    Step();
    EXPECT_FALSE(GameManager::AnalyticsReady());
}

TEST(SceneNamesTest, OnlyOpenableScreensHaveAName) {
    // Besides a real but nameless id, the cases take one value past the end and one below the
    // start, which must not index outside the names.
    const std::vector<std::pair<SceneID, std::string_view>> cases = {
        {SceneID::GameManager, "InvalidScene"}, {SceneID::Gameplay, "Gameplay"},
        {SceneID::GlobalUI, "GlobalUI"},        {SceneID::AcademyGameplay, "AcademyGameplay"},
        {SceneID::END, "InvalidScene"},         {static_cast<SceneID>(-1), "InvalidScene"}};
    for (const auto& [id, name] : cases) {
        EXPECT_EQ(SceneNames::GetSceneName(id), name) << static_cast<int>(id);
    }
}

}  // namespace
}  // namespace Orvo::FrameTests
