#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/runtime/EngineSystems.h"
#include "game/flow/Boot.h"
#include "game/flow/GameManager.h"
#include "game/frame/Utils.h"
#include "game/services/AnalyticsClient.h"
#include "game/services/SocialClient.h"
#include "tests/support/FreshGame.h"

namespace Orvo::FrameTests {

/// A fresh world per test: a runtime with one loaded scene, clean clocks, input and service
/// state, frames stepped as the game loop does.
class FrameTest : public testing::Test, private TestSupport::FreshGameFirst {
protected:
    FrameTest() {
        Engine::Random::InitState(1234);
        scene = runtime.CreateScene("Test");
        systems.AddFrameSteps(runtime);
    }

    /// Runs `frames` frames of 1/60 s.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Engine::EngineSystems::StartFrame(Engine::Time::HEADLESS_FRAME);
            Engine::MainThreadQueue::Main().Drain();
            runtime.Tick();
        }
    }

    Engine::EngineSystems systems;
    Engine::SceneRuntime runtime;
    Engine::Scene* scene = nullptr;
};

/// A device that records what the game asked of it.
class RecordingDevice : public Engine::Device {
public:
    std::vector<std::pair<int, int>> vibrations;
    int defaultVibrations = 0;
    std::vector<std::string> installed;

    void Vibrate(int milliseconds, int amplitude) override {
        vibrations.emplace_back(milliseconds, amplitude);
    }
    void VibrateDefault() override { ++defaultVibrations; }
    void ShowToast(std::string_view) override {}
    bool OpenURL(std::string_view) override { return false; }
    void Quit() override {}
    std::string GetLanguage() override { return "English"; }
    std::string GetDeviceId() override { return "device-42"; }
    bool IsAppInstalled(std::string_view packageName) override {
        // Needs an exact match; with an empty list no app counts as installed.
        return std::find(installed.begin(), installed.end(), packageName) != installed.end();
    }
};

/// Points the resources at a private folder for one test and back afterwards.
class TempResources {
public:
    // Remembers the old root before replacing it. The process id and test name keep parallel runs
    // apart, and reading the name requires that a test is running.
    TempResources()
        : previous(Engine::Resources::Root()),
          root(std::filesystem::temp_directory_path() /
               ("frosting-frame-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::create_directories(root);
        Engine::Resources::SetRoot(root.string());
    }
    ~TempResources() {
        // The root is restored before the folder is deleted. The error code keeps a failed removal
        // from throwing out of the destructor.
        Engine::Resources::SetRoot(previous);
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    /// Writes a resource file under the private folder.
    void Write(const std::string& relative, const std::string& text) const {
        // The path must be relative: joining an absolute one would discard the private root.
        const std::filesystem::path file = root / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    std::string previous;
    std::filesystem::path root;
};

}  // namespace Orvo::FrameTests
