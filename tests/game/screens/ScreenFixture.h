#pragma once

#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneRuntime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Device.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/SettingsStore.h"
#include "engine/runtime/EngineSystems.h"
#include "engine/ui/UISystem.h"
#include "game/data/Profile.h"
#include "game/decoration/AssetManager.h"
#include "game/decoration/Path.h"
#include "game/flow/Boot.h"
#include "game/flow/GameManager.h"
#include "game/gameplay/Gameplay.h"
#include "game/gameplay/GameplaySceneBuilder.h"
#include "game/navigation/SceneManager.h"
#include "game/navigation/UIGlobal.h"
#include "game/services/Ads.h"
#include "game/services/Analytics.h"
#include "tests/support/FreshGame.h"
#include "tests/support/ScriptedAdClient.h"
#include "tests/support/TempFolder.h"

namespace ScreenTests {

/// A device that records what the screens asked of it.
class RecordingDevice : public Engine::Device {
public:
    std::vector<std::pair<int, int>> vibrations;
    std::vector<std::string> opened;
    int quits = 0;

    void Vibrate(int milliseconds, int amplitude) override {
        vibrations.emplace_back(milliseconds, amplitude);
    }
    void VibrateDefault() override {}
    void ShowToast(std::string_view) override {}
    bool OpenURL(std::string_view address) override {
        opened.emplace_back(address);
        return true;
    }
    void Quit() override { ++quits; }
    std::string GetLanguage() override { return "English"; }
    std::string GetDeviceId() override { return "device-7"; }
    bool IsAppInstalled(std::string_view) override { return false; }
};

/// The real scene manager, the shipped screens and the interface over a private data folder,
/// stepped at 1/60 s on a 1080 x 1920 screen; the real level where a test opens one. Outside
/// services are recording fakes.
class ScreenFixture : public ::testing::Test, private TestSupport::FreshGameFirst {
protected:
    static constexpr int WIDTH = 1080;
    static constexpr int HEIGHT = 1920;

    ScreenFixture() {
        Engine::DataFolder::Initialize(folder.Path().string());
        settings = std::make_unique<Engine::SettingsStore>(folder / "settings.json");
        auto recording = std::make_unique<RecordingDevice>();
        device = recording.get();
        Engine::Device::Set(std::move(recording));
        auto a = std::make_unique<TestSupport::ScriptedAdClient>();
        ads = a.get();
        Orvo::AdClient::Set(std::move(a));
        Orvo::Ads::Instance()->Init("test");

        scene = runtime.CreateScene("Test");
        systems.AddFrameSteps(runtime);
        ui.SetScreenSize(WIDTH, HEIGHT);
        manager = Orvo::SceneManager::Instance();
    }

    /// The program as the next launch finds it: every service starts again from what was saved
    /// in the same data folder.
    void Relaunch() {
        TestSupport::FreshGame();
        Engine::DataFolder::Initialize(folder.Path().string());
    }

    /// Gives the player the coins of the next skin unlock.
    static void AffordSkin() {
        Orvo::Profile* profile = Orvo::Profile::Instance();
        profile->SetCoinAmount(profile->CharacterPrice());
    }

    /// Loads the real gameplay scene over the shipped assets and returns once its controller
    /// has set the level up and the screens it opened (the home screen, as in the game) are
    /// up.
    void OpenLevel() {
        Orvo::GameplaySceneBuilder::Register();
        manager->OpenScene(Orvo::SceneID::Gameplay);
        for (int i = 0; i < 10 && !(Game() && Game()->GetLevel()); ++i) {
            Step();
        }
        ASSERT_NE(Game(), nullptr);
        ASSERT_NE(Game()->GetLevel(), nullptr);
        Settle();
    }
    /// Steps until the scene manager has no screen change in progress or queued (5 s at most).
    void Settle() {
        for (int i = 0; i < 300 && !manager->IsSettled(); ++i) {
            Step();
        }
    }
    /// The live gameplay controller, or nullptr.
    static Orvo::Gameplay* Game() { return Orvo::Gameplay::Instance(); }

    /// Runs `frames` frames of 1/60 s.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Engine::EngineSystems::StartFrame(Engine::Time::HEADLESS_FRAME);
            Engine::MainThreadQueue::Main().Drain();
            runtime.Tick();
        }
    }
    /// Runs frames for about `seconds`.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    /// A finger down and up again one frame later at a screen point.
    void TapAt(glm::vec2 point) {
        Engine::Input::PressFinger(0, point);
        Step();
        Engine::Input::ReleaseFinger(0);
        Step();
    }
    /// A tap in the middle of an interface object.
    void Tap(Engine::GameObject* object) {
        auto* rect = object->GetComponent<Engine::RectTransform>();
        glm::vec2 corners[4];
        rect->GetScreenCorners(corners);
        TapAt((corners[0] + corners[2]) * 0.5f);
    }
    /// The back key, pressed and released.
    void PressBack() {
        Engine::Input::PressKey(Engine::Key::Back);
        Step();
        Engine::Input::ReleaseKey(Engine::Key::Back);
        Step();
    }

    /// The controller registered for a screen, as its type.
    template <class T>
    T* Screen(Orvo::SceneID id) const {
        return dynamic_cast<T*>(manager->GetLoadedScene(id));
    }
    /// Whether a screen is open (registered and active).
    bool IsOpen(Orvo::SceneID id) const {
        Orvo::SceneBase* s = manager->GetLoadedScene(id);
        return s && s->GetGameObject()->activeInHierarchy();
    }
    /// The names of the analytics events logged so far (queued: no analytics service runs).
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const auto& e : Orvo::Analytics::Instance()->QueuedAnalyticsEvents()) {
            names.push_back(e.name);
        }
        return names;
    }
    size_t CountEvents(const std::string& name) const {
        const auto names = Events();
        return static_cast<size_t>(std::count(names.begin(), names.end(), name));
    }

    TestSupport::TempFolder folder;
    std::unique_ptr<Engine::SettingsStore> settings;
    RecordingDevice* device = nullptr;
    TestSupport::ScriptedAdClient* ads = nullptr;
    Engine::EngineSystems systems;
    Engine::SceneRuntime runtime;
    Engine::UISystem ui{runtime};
    Engine::Scene* scene = nullptr;
    Orvo::SceneManager* manager = nullptr;
};

}  // namespace ScreenTests
