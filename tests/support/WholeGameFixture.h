#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/PngFile.h"
#include "engine/render/Screen.h"
#include "engine/render/UIDrawList.h"
#include "engine/runtime/Runtime.h"
#include "game/data/Profile.h"
#include "game/decoration/AssetManager.h"
#include "game/flow/Boot.h"
#include "tests/support/FreshGame.h"
#include "tests/support/GlTestDisplay.h"

namespace TestSupport {

/// The whole game on a runtime the test starts, stepped at the headless frame length and
/// drawn off-screen on request at SHOT_WIDTH x SHOT_HEIGHT.
class WholeGameFixture : public testing::Test {
protected:
    static constexpr int SHOT_WIDTH = 540;
    static constexpr int SHOT_HEIGHT = 960;

    WholeGameFixture() { FreshGame(); }
    ~WholeGameFixture() override { StopGame(); }

    /// Shuts the runtime down.
    void StopGame() {
        if (runtime) {
            runtime->Shutdown();
        }
        runtime.reset();
    }

    /// Ends the run, so that the next start is a new launch over the same data folder: the
    /// runtime goes and the program starts afresh, with this test's services.
    void NewLaunch() {
        StopGame();
        FreshGame();
        InstallServices();
    }
    /// What a test puts in place of the game's own services on each launch (its constructor
    /// installs them for the first).
    virtual void InstallServices() {}

    /// Starts the game as the application does, keeping its data in `dataDir`, at profile
    /// level `level`, on a screen of `screen` pixels.
    void OpenGameAt(int level, const std::string& dataDir,
                    glm::ivec2 screen = {SHOT_WIDTH, SHOT_HEIGHT}) {
        Engine::RuntimeOptions options;
        options.dataDir = dataDir;
        options.assetsDir = std::string(FROSTING_SOURCE_DIR) + "/assets";
        runtime = std::make_unique<Engine::Runtime>(options);
        Engine::Screen::SetSize(screen.x, screen.y);
        runtime->UI().SetScreenSize(screen.x, screen.y);
        Orvo::Profile::Instance()->SetLevel(level);
        Orvo::OpenFirstScene(runtime->Scenes());
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            runtime->Frame(Engine::Time::HEADLESS_FRAME);
        }
    }
    template <class F>
    bool StepUntil(F done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) {
            Step();
        }
        return done();
    }

    /// Renders the frame; writes it as docs/`path` when FROSTING_WRITE_SCREENSHOTS is set.
    Engine::Texture Shoot(Engine::Display& display, const std::string& path) {
        Engine::UIDrawList list;
        runtime->UI().BuildDrawList(list, SHOT_WIDTH, SHOT_HEIGHT);
        Engine::Texture frame = RenderAndRead(display, runtime->Scenes(), &list);
        if (std::getenv("FROSTING_WRITE_SCREENSHOTS")) {
            const std::filesystem::path file =
                std::filesystem::path(FROSTING_SOURCE_DIR) / "docs" / path;
            std::filesystem::create_directories(file.parent_path());
            EXPECT_TRUE(Engine::PngFile::Write(file.string(), frame));
        }
        return frame;
    }

    std::unique_ptr<Engine::Runtime> runtime;
};

}  // namespace TestSupport
