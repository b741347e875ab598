// The application's lifecycle as the window's event pump hands it to the runtime: the
// background holds the world, its sounds and its clock and writes what must be kept; low memory
// lets go of unused resources.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/sdl/SdlEvents.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/ClipFolder.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/TempFolder.h"

namespace Engine {
namespace {

/// Counts its updates and notes every pause it is told of.
class LifecycleProbe : public Component {
public:
    int updates = 0;
    std::vector<bool> pauses;
    void Update() override { ++updates; }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

void Send(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    DispatchSdlEvent(event);
}

void SendWindow(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    DispatchSdlEvent(event);
}

class RuntimeLifecycleTest : public ::testing::Test {
protected:
    RuntimeLifecycleTest() {
        TestSupport::FreshEngine();
        ComponentRegistry::Register<LifecycleProbe>("LifecycleProbe");
        clips = std::make_unique<TestSupport::ClipFolder>();
        clips->WriteWav("hum", 1.0f);
        Start();
    }
    ~RuntimeLifecycleTest() override {
        runtime.reset();
        clips.reset();
    }

    void Start() {
        RuntimeOptions options;
        options.headless = false;  // frames last what the loop measured
        options.dataDir = data.Path().string();
        options.assetsDir = clips->Audio().parent_path().string();
        runtime = std::make_unique<Runtime>(options);
        runtime->Scenes().SetActiveScene(runtime->Scenes().CreateScene("Main"));
        probe = runtime->Scenes().CreateObject("Probe")->AddComponent<LifecycleProbe>();
    }

    void Frames(int count, double seconds = 0.02) {
        for (int i = 0; i < count; ++i) {
            runtime->Frame(seconds);
        }
    }

    TestSupport::TempFolder data;
    std::unique_ptr<TestSupport::ClipFolder> clips;
    std::unique_ptr<Runtime> runtime;
    LifecycleProbe* probe = nullptr;
};

TEST_F(RuntimeLifecycleTest, TheBackgroundHoldsTheWorldItsSoundsAndItsClock) {
    auto* hum = runtime->Scenes().CreateObject("Hum")->AddComponent<AudioSource>();
    hum->clip = Resources::Load<AudioClip>("Audio/hum");
    hum->loop = true;
    hum->Play();
    Frames(3);
    ASSERT_TRUE(hum->isPlaying());

    // A phone's background and foreground; a desktop window minimised and restored.
    const struct {
        void (*away)();
        void (*back)();
    } moves[] = {
        {[] { Send(SDL_APP_WILLENTERBACKGROUND); }, [] { Send(SDL_APP_DIDENTERFOREGROUND); }},
        {[] { SendWindow(SDL_WINDOWEVENT_MINIMIZED); },
         [] { SendWindow(SDL_WINDOWEVENT_RESTORED); }},
    };
    for (const auto& move : moves) {
        const float time = Time::time();
        const int updates = probe->updates;
        move.away();
        EXPECT_TRUE(runtime->IsPaused());
        EXPECT_EQ(AudioDevice::PausedChannels(), 1);
        Frames(30);
        EXPECT_EQ(Time::time(), time);
        EXPECT_EQ(probe->updates, updates);

        move.back();
        EXPECT_FALSE(runtime->IsPaused());
        EXPECT_EQ(AudioDevice::PausedChannels(), 0);
        // The minutes away count as one frame, not as a frame of the longest length.
        Frames(1, 120.0);
        EXPECT_FLOAT_EQ(Time::deltaTime(), static_cast<float>(Time::HEADLESS_FRAME));
        Frames(1);
        EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
        EXPECT_EQ(probe->updates, updates + 2);
        EXPECT_TRUE(hum->isPlaying());
        move.back();  // no change: not told again
    }
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false, true, false}));
}

TEST_F(RuntimeLifecycleTest, AWindowsRuntimeOpensTheSoundOutputBeforeTheFirstSound) {
    // Nothing has been loaded to play: the first win's sound must not wait for the output.
    EXPECT_TRUE(AudioDevice::IsOpen());
}

TEST_F(RuntimeLifecycleTest, TheBackgroundAndTheEndWritePendingSettingsAtOnce) {
    for (const Uint32 event : {Uint32(SDL_APP_WILLENTERBACKGROUND), Uint32(SDL_APP_TERMINATING)}) {
        SettingsStore::Current().SetInt("coins", static_cast<int>(event));
        Send(event);
        EXPECT_EQ(SettingsStore(SettingsStore::Current().FilePath()).GetInt("coins"),
                  static_cast<int>(event));
        Send(SDL_APP_DIDENTERFOREGROUND);
    }
}

TEST_F(RuntimeLifecycleTest, LowMemoryLetsGoOfTheResourcesNothingHolds) {
    clips->WriteWav("held", 0.25f);
    const std::shared_ptr<AudioClip> held = Resources::Load<AudioClip>("Audio/held");
    std::weak_ptr<AudioClip> unused = Resources::Load<AudioClip>("Audio/hum");
    ASSERT_FALSE(unused.expired());  // the cache keeps it

    Send(SDL_APP_LOWMEMORY);
    EXPECT_TRUE(unused.expired());
    EXPECT_EQ(Resources::Load<AudioClip>("Audio/held"), held);
}

TEST_F(RuntimeLifecycleTest, OnlyTheLiveRuntimeHearsTheEvents) {
    runtime.reset();
    Start();
    Send(SDL_APP_WILLENTERBACKGROUND);  // the gone runtime's handler would be a use after free
    EXPECT_TRUE(runtime->IsPaused());
    EXPECT_EQ(probe->pauses, std::vector<bool>{true});
}

}  // namespace
}  // namespace Engine
