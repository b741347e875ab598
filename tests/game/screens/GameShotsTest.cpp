// The whole game, started as the application starts it: drawn off-screen, the gameplay HUD over
// a level in play, the home screen over the level and the result screen with its rounds (with
// FROSTING_WRITE_SCREENSHOTS set, the pictures are written to docs/); and the autoplay bot
// getting through the screens a player meets.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneRuntime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/PngFile.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/UIDrawList.h"
#include "game/GameTypes.h"
#include "game/data/Config.h"
#include "game/data/Profile.h"
#include "game/data/Statistics.h"
#include "game/frame/GameManager.h"
#include "game/frame/SingletonRegistry.h"
#include "game/gameplay/AssetManager.h"
#include "game/gameplay/AutoPlayer.h"
#include "game/gameplay/CakeSurface.h"
#include "game/gameplay/Gameplay.h"
#include "game/gameplay/Level.h"
#include "game/gameplay/Path.h"
#include "game/gameplay/ScreensBridge.h"
#include "game/screens/RoundRow.h"
#include "game/screens/SceneManager.h"
#include "game/screens/ScreenWidgets.h"
#include "game/screens/UIGlobal.h"
#include "game/screens/UIProgress.h"
#include "game/screens/UIResult.h"
#include "tests/support/GlTestDisplay.h"
#include "tests/support/TempFolder.h"

namespace ScreenTests {
namespace {

constexpr int SHOT_WIDTH = 540;
constexpr int SHOT_HEIGHT = 960;
/// The level played: a flat top, then a round side, and no obstacle on either.
constexpr int LEVEL = 9;

class GameShotsTest : public testing::Test {
protected:
    GameShotsTest() {
        Orvo::SingletonRegistry::ResetAll();
        Orvo::GameManager::ResetForTests();
        Orvo::UIGlobal::ResetForTests();
        Orvo::AssetManager::ResetLevelList();
        Orvo::ScreensBridge::Set(nullptr);
        Orvo::Path::Touched = Orvo::Path::Ready = Orvo::Path::Auto = false;
        Engine::Input::Reset();
        Orvo::RegisterGameTypes();
    }
    ~GameShotsTest() override {
        Engine::Input::Reset();
        if (runtime) {
            runtime->Shutdown();
        }
        runtime.reset();
        Orvo::SingletonRegistry::ResetAll();
        Orvo::AssetManager::ResetLevelList();
    }

    /// Starts the game as the application does, at profile level `level`.
    void Start(int level) {
        Engine::RuntimeOptions options;
        options.dataDir = data.Path().string();
        options.assetsDir = std::string(FROSTING_SOURCE_DIR) + "/assets";
        runtime = std::make_unique<Engine::Runtime>(options);
        runtime->UI().SetScreenSize(SHOT_WIDTH, SHOT_HEIGHT);
        Orvo::Profile::Instance()->SetLevel(level);
        runtime->Scenes().LoadSceneAsync("GameManager", Engine::LoadSceneMode::Single);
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

    /// Renders the frame; writes it as docs/`path` when asked to.
    Engine::Texture Shoot(Engine::Display& display, const std::string& path) {
        Engine::UIDrawList list;
        runtime->UI().BuildDrawList(list, SHOT_WIDTH, SHOT_HEIGHT);
        Engine::Texture frame = TestSupport::RenderAndRead(display, runtime->Scenes(), &list);
        if (std::getenv("FROSTING_WRITE_SCREENSHOTS")) {
            const std::filesystem::path file =
                std::filesystem::path(FROSTING_SOURCE_DIR) / "docs" / path;
            std::filesystem::create_directories(file.parent_path());
            EXPECT_TRUE(Engine::PngFile::Write(file.string(), frame));
        }
        return frame;
    }

    /// The colour at a point in canvas units from the top-left (1080 x 1920).
    static glm::vec4 At(const Engine::Texture& frame, float x, float y) {
        const float k = static_cast<float>(SHOT_WIDTH) / 1080.0f;
        return TestSupport::PixelAt(frame, static_cast<int>(x * k),
                                    static_cast<int>((1920.0f - y) * k));
    }
    static bool Near(glm::vec4 a, const Engine::Color& b, float tolerance = 0.12f) {
        return std::abs(a.x - b.r) < tolerance && std::abs(a.y - b.g) < tolerance &&
               std::abs(a.z - b.b) < tolerance;
    }

    /// A player's finger at the middle of the screen.
    static void Press() { Engine::Input::PressFinger(0, {SHOT_WIDTH / 2, SHOT_HEIGHT / 2}); }
    static void Release() { Engine::Input::ReleaseFinger(0); }

    static Orvo::Gameplay* Game() { return Orvo::Gameplay::Instance(); }
    static const Orvo::CakeSurface* Surface() {
        const Orvo::Level* level = Game() ? Game()->GetLevel() : nullptr;
        return level ? level->CurrentSurface() : nullptr;
    }
    /// True while a face of the kind asked for is being drawn, past `share` of its path.
    static bool Drawing(bool round, float share) {
        const Orvo::CakeSurface* s = Surface();
        const Orvo::Path* path = s ? s->CurrentPath() : nullptr;
        return path && (s->Radius() > 0) == round &&
               path->GetTraveledDistance() > share * path->GetLength();
    }

    TestSupport::TempFolder data;
    std::unique_ptr<Engine::Runtime> runtime;
};

TEST_F(GameShotsTest, HudOverTheLevelFromHomeToResult) {
    REQUIRE_GL_DISPLAY(display, {SHOT_WIDTH, SHOT_HEIGHT});
    Start(LEVEL);
    Orvo::SceneManager* manager = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            manager = Orvo::SceneManager::Instance();
            return Game() && Game()->GetLevel() && manager->GetLoadedScene(Orvo::SceneID::Home);
        },
        600));
    Step(90);  // the home screen and the box progress have faded in

    const Engine::Texture home = Shoot(*display, "screens/home-over-level.png");
    Orvo::UIProgress* bar = Game()->uiProgress.Get();
    EXPECT_EQ(bar->leftText->GetText(), std::to_string(LEVEL));
    EXPECT_EQ(bar->rightText->GetText(), std::to_string(LEVEL + 1));
    EXPECT_EQ(Game()->levelName->GetText(),
              std::to_string(LEVEL) + "\n" + Orvo::AssetManager::LevelName(LEVEL));
    // The left circle of the bar, and the third dot of the cycle marked as the current one.
    EXPECT_TRUE(Near(At(home, 540 - 202 - 40, 190), Orvo::ScreenWidgets::PINK)) << "level circle";
    EXPECT_TRUE(Near(At(home, 540 - 59 + 46, 1920 - 406), Orvo::ScreenWidgets::PINK))
        << "current ring";

    // A tap starts the level; the finger then stays down, as a player holds it.
    Press();
    Step();
    Release();
    Step();
    Press();
    ASSERT_TRUE(StepUntil([] { return Drawing(false, 0.5f); }, 1200));
    const Engine::Texture flat = Shoot(*display, "screenshots/level-flat-face.png");
    const float fill = bar->fillRT->sizeDelta.x;
    EXPECT_GT(fill, 0.0f);
    EXPECT_TRUE(Near(At(flat, 540 - 152 + 12 + fill * 0.5f, 190), Orvo::ScreenWidgets::PINK))
        << "fill";
    EXPECT_FALSE(manager->GetLoadedScene(Orvo::SceneID::Home)->GetGameObject()->activeSelf());

    ASSERT_TRUE(StepUntil([] { return Drawing(true, 0.5f); }, 2400));
    Shoot(*display, "screenshots/level-round-face.png");
    EXPECT_GT(bar->fillRT->sizeDelta.x, fill);

    ASSERT_TRUE(
        StepUntil([] { return Game()->StateManager().CurrentState() == &Game()->winState; }, 2400));
    Release();
    Step(120);  // the result has faded in and the played round has popped in
    auto* result = dynamic_cast<Orvo::UIResult*>(manager->GetLoadedScene(Orvo::SceneID::Result));
    ASSERT_NE(result, nullptr);
    const Engine::Texture won = Shoot(*display, "screens/result-over-level.png");
    Orvo::RoundItemView* played = result->rounds->items[(LEVEL - 1) % Orvo::RoundRow::ROUNDS].Get();
    EXPECT_EQ(played->nameText->GetText(), "WIN");
    EXPECT_FALSE(bar->GetGameObject()->activeSelf());
    EXPECT_EQ(Game()->BoxProgressAlpha(), 1.0f);
}

TEST_F(GameShotsTest, TheBotDismissesTheRatingRequestAndPlaysOn) {
    // The home screen of this level asks for a rating once; the bot closes the prompt as a
    // player would instead of waiting under it for good.
    const int level = 20;  // the configuration's default GamesForRating
    Start(level);
    Engine::GameObject* object = runtime->Scenes().CreateObject("AutoPlayer");
    runtime->Scenes().DontDestroyOnLoad(object);
    auto* bot = object->AddComponent<Orvo::AutoPlayer>();
    bot->levels = 1;
    std::vector<Orvo::AutoPlayResult> results;
    bot->onLevel = [&results](const Orvo::AutoPlayResult& r) { results.push_back(r); };
    ASSERT_TRUE(StepUntil([bot] { return bot->Done(); }, 8000));
    EXPECT_EQ(Orvo::Config::Instance()->GamesForRating(), level);
    EXPECT_TRUE(Orvo::Statistics::Instance()->RatingRequestShown());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].level, level);
    EXPECT_TRUE(results[0].won);
}

}  // namespace
}  // namespace ScreenTests
