#include "game/gameplay/GameplayScene.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <ctime>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"
#include "engine/input/Input.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/PngFile.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/RoutineWaits.h"
#include "game/data/Profile.h"
#include "game/decoration/Level.h"
#include "game/gameplay/Gameplay.h"
#include "game/navigation/SceneManager.h"
#include "game/services/Ads.h"
#include "game/services/Analytics.h"
#include "game/widgets/ScreenWidgets.h"

namespace Orvo {
namespace {

GameplayScene::CameraCapture& Capture() {
    static Engine::Global<GameplayScene::CameraCapture> capture;
    return *capture;
}

// The level lost last and how many times in a row, across the gameplay scenes of a run.
struct LossStreak {
    int level = 0;
    int losses = 0;
};

LossStreak& Streak() {
    static Engine::Global<LossStreak> streak;
    return *streak;
}

// The level object bears the level asset's name.
std::string CurrentLevelName() {
    const Gameplay* gameplay = Gameplay::Instance();
    const Level* level = gameplay ? gameplay->GetLevel() : nullptr;
    return level ? level->GetGameObject()->GetName() : std::string("Level");
}

}  // namespace

void GameplayScene::SetCameraCapture(CameraCapture capture) {
    Capture() = std::move(capture);
}

void GameplayScene::VisitFields(Engine::FieldVisitor& v) {
    Scene::VisitFields(v);
    v.Field("gameplay", gameplay);
    v.Field("camera", camera);
    v.Field("skipButton", skipButton);
}

void GameplayScene::Start() {
    Engine::RoutineScheduler::Current().Start(this, WatchScreenshotKey());
    RefreshSkip();
}

void GameplayScene::RefreshSkip() {
    ScreenWidgets::SetShown(skipButton.Get(), LossesInARow(Profile::Instance()->Level()) > 0);
}

void GameplayScene::NoteResult(int level, bool won) {
    LossStreak& streak = Streak();
    streak.losses = !won && level == streak.level ? streak.losses + 1 : (won ? 0 : 1);
    streak.level = won ? 0 : level;
}

int GameplayScene::LossesInARow(int level) {
    return level == Streak().level ? Streak().losses : 0;
}

void GameplayScene::Init(const std::any&) {}

void GameplayScene::OnBackButtonPressed() {}

void GameplayScene::ReloadGameplay() {
    SceneManager::Instance()->ReloadScene(SceneID::Gameplay);
}

void GameplayScene::Restart(int step) {
    // The level must move before the reload, because the new scene's Start reads it from the
    // profile.
    Profile::Instance()->AddLevels(step);
    ReloadGameplay();
}

void GameplayScene::Skip() {
    Analytics::Instance()->LogEvent(fmt::format("level_{0}_skip", Profile::Instance()->Level()));
    Engine::Ref<GameplayScene> self(this);
    Ads::Instance()->ShowRewardedVideo("gameplay_skip", [self](RewardedVideoState state) {
        if (self && state == RewardedVideoState::Watched) {
            Streak() = {};     // the skipped level offers no skip again
            self->Restart(1);  // a watched skip moves on; Next() would replay the level
        }
    });
}

void GameplayScene::Next() {
    ReloadGameplay();
}

void GameplayScene::Prev() {
    ReloadGameplay();
}

void GameplayScene::TakeScreenShot() {}

std::string GameplayScene::ScreenShotName(int width, int height) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return fmt::format("{0}/screenshots/screen_{1}x{2}_{3:%Y-%m-%d_%H-%M-%S}.png",
                       Engine::DataFolder::Get().string(), width, height, local);
}

Engine::Routine GameplayScene::WatchScreenshotKey() {
    for (;;) {
        // Suspends once per pass; without it the endless loop would never give control back.
        co_await Engine::WaitEndOfFrame();
        CaptureIfAsked();
    }
}

void GameplayScene::CaptureIfAsked() {
    if (Engine::Input::GetKeyDown(Engine::Key::F9)) {
        takeHiResShot = true;
    }
    if (!takeHiResShot) {
        return;
    }
    // Cleared before the checks below, so a failed attempt is not repeated every frame.
    takeHiResShot = false;
    Engine::Camera* eye = camera.Get();
    // Calling an empty std::function throws, so a missing renderer is caught here.
    if (!eye || !Capture()) {
        Engine::Log::Warning("SCREENS: screenshot: no camera or no off-screen renderer");
        return;
    }
    resWidth = eye->GetPixelWidth();
    resHeight = eye->GetPixelHeight();
    Engine::Texture image(resWidth, resHeight);
    if (!Capture()(*eye, image)) {
        return;  // the renderer has logged why
    }
    // The folder is the developer's; make it where it is missing.
    std::error_code ec;
    // The error_code overload reports failure without throwing, and an existing folder is no
    // error.
    std::filesystem::create_directories("Preview", ec);
    if (ec) {
        Engine::Log::Error("SCREENS: screenshot: cannot make the folder Preview: {}", ec.message());
        return;
    }
    if (Engine::PngFile::Write("Preview/" + CurrentLevelName() + ".png", image)) {
        Engine::Log::Info("Took screenshot");
    }
}

}  // namespace Orvo
