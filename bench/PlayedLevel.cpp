/*
 * Sets up a real level for the benchmarks to time, and the off-screen display they can draw to.
 * The constructor resets the program state, boots, empties the data folder, builds a runtime over
 * it and loads the gameplay scene beside an AutoPlayer; the caller then calls Frame until it
 * returns false. The data folder's path is fixed, so two instances must not be alive at once.
 */
#include "bench/PlayedLevel.h"

#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Time.h"
#include "game/data/Profile.h"
#include "game/decoration/AssetManager.h"
#include "game/devtools/AutoPlayer.h"
#include "game/flow/Boot.h"
#include "game/gameplay/GameplaySceneBuilder.h"

namespace Bench {

Engine::Display* OffscreenDisplay(glm::ivec2 size) {
    static const std::unique_ptr<Engine::Display> display = [] {
        // The final 0 leaves a value already set in the environment alone. The call has to precede
        // the display's creation to count.
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        Engine::DisplayOptions options;
        options.mode = Engine::DisplayMode::Offscreen;
        options.size = {720, 1280};
        return Engine::Display::Create(options);
    }();
    if (display) {
        display->FitPicture(size);
    }
    return display.get();
}

PlayedLevel::PlayedLevel(int level, const std::string& skin)
    : data(std::filesystem::temp_directory_path() / "frosting-bench-level") {
    // Each played level starts the program afresh, as a launch would.
    Engine::ProgramState::Reset();
    Orvo::Boot();
    std::filesystem::remove_all(data);
    Engine::RuntimeOptions options;
    options.dataDir = data.string();
    options.assetsDir = std::string(FROSTING_SOURCE_DIR) + "/assets";
    runtime = std::make_unique<Engine::Runtime>(options);
    Engine::SceneRuntime& scenes = runtime->Scenes();
    scenes.SetActiveScene(scenes.CreateScene("Main"));
    Orvo::Profile::Instance()->SetLevel(level);
    if (!skin.empty()) {
        Orvo::Profile::Instance()->SetCharacterSkinName(skin);
    }
    scenes.LoadSceneAsync(Orvo::GameplaySceneBuilder::SCENE_NAME, Engine::LoadSceneMode::Additive);
    bot = scenes.CreateObject("AutoPlayer")->AddComponent<Orvo::AutoPlayer>();
    bot->levels = 1;
    bot->onLevel = [](const Orvo::AutoPlayResult&) {};
}

PlayedLevel::~PlayedLevel() {
    // The runtime goes first, while the resources and its data folder still exist; left to the
    // member's own destructor, it would outlive both.
    runtime.reset();
    Engine::Resources::UnloadAll();
    std::filesystem::remove_all(data);
}

bool PlayedLevel::Frame() {
    if (bot->Done() || frames >= MAX_FRAMES) {
        return false;
    }
    ++frames;
    runtime->Frame(Engine::Time::HEADLESS_FRAME);
    return true;
}

}  // namespace Bench
