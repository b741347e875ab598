// The whole game, started as the application starts it: drawn off-screen, the gameplay HUD over
// a level in play, the home screen over the level and the result screen with its rounds, and
// an academy lesson from the home screen and back (with FROSTING_WRITE_SCREENSHOTS set, the
// pictures are written to docs/); the screens laid out on tall, standard and pillarboxed
// landscape screens, kept apart from each other and from the finished cake; and the autoplay
// bot getting through the screens a player meets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneRuntime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Pillarbox.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/render/Screen.h"
#include "engine/render/UIDrawList.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/academy/AcademyGameplay.h"
#include "game/academy/DrawSurface.h"
#include "game/academy/UIAcademy.h"
#include "game/data/Config.h"
#include "game/data/Localization.h"
#include "game/data/Profile.h"
#include "game/data/Statistics.h"
#include "game/decoration/AssetManager.h"
#include "game/decoration/CakeSurface.h"
#include "game/decoration/Level.h"
#include "game/decoration/Path.h"
#include "game/devtools/AcademyPlayer.h"
#include "game/devtools/AutoPlayer.h"
#include "game/flow/Boot.h"
#include "game/flow/GameManager.h"
#include "game/gameplay/Gameplay.h"
#include "game/gameplay/LevelHints.h"
#include "game/navigation/SceneManager.h"
#include "game/navigation/UIGlobal.h"
#include "game/screens/RoundRow.h"
#include "game/screens/UIResult.h"
#include "game/widgets/ScreenWidgets.h"
#include "game/widgets/UILocalization.h"
#include "game/widgets/UIProgress.h"
#include "tests/support/GlTestDisplay.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ViewportBounds.h"
#include "tests/support/WholeGameFixture.h"

namespace ScreenTests {
namespace {

/// The level played: a flat top, then a round side, and no obstacle on either.
constexpr int LEVEL = 9;

class GameShotsTest : public TestSupport::WholeGameFixture {
protected:
    ~GameShotsTest() override { Engine::Screen::SetSize(SHOT_WIDTH, SHOT_HEIGHT); }

    /// Starts the game as the application does, at profile level `level`, on a screen of
    /// `screen` pixels.
    void Start(int level, glm::ivec2 screen = {SHOT_WIDTH, SHOT_HEIGHT}) {
        OpenGameAt(level, data.Path().string(), screen);
    }

    /// Starts the game at `level` and waits for the home screen over the level to fade in.
    void StartAtHome(int level, Orvo::SceneManager*& manager) {
        Start(level);
        ASSERT_TRUE(StepUntil(
            [&] {
                manager = Orvo::SceneManager::Instance();
                return Game() && Game()->GetLevel() && manager->GetLoadedScene(Orvo::SceneID::Home);
            },
            600));
        Step(90);  // the home screen and the box progress have faded in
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

    /// A tap in the middle of an interface object.
    void Tap(Engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        glm::vec2 corners[4];
        object->GetComponent<Engine::RectTransform>()->GetScreenCorners(corners);
        Engine::Input::PressFinger(0, (corners[0] + corners[2]) * 0.5f);
        Step();
        Engine::Input::ReleaseFinger(0);
        Step();
    }
    /// A player's finger at the middle of the screen.
    static void Press() { Engine::Input::PressFinger(0, {SHOT_WIDTH / 2, SHOT_HEIGHT / 2}); }
    static void Release() { Engine::Input::ReleaseFinger(0); }
    /// A tap starts the level; the finger then stays down, as a player holds it.
    void TapThenHold() {
        Press();
        Step();
        Release();
        Step();
        Press();
    }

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

    /// Steps until the home screen has faded in over the loaded level.
    bool ReachHome() {
        const bool home = StepUntil(
            [] {
                return Game() && Game()->GetLevel() &&
                       Orvo::SceneManager::Instance()->GetLoadedScene(Orvo::SceneID::Home);
            },
            600);
        Step(90);
        return home;
    }
    /// Taps to start, then runs each path to its end as soon as it is drawn; true at the win.
    bool PlayToTheWin() {
        Press();
        Step();
        Release();
        return StepUntil(
            [] {
                const Orvo::CakeSurface* s = Surface();
                if (Orvo::Path* path = s ? s->CurrentPath() : nullptr) {
                    path->TravelTo(path->GetLength());
                }
                return Game()->StateManager().CurrentState() == &Game()->winState;
            },
            3000);
    }

    /// A screen rectangle in pixels, from the bottom-left.
    struct Box {
        glm::vec2 min, max;
        /// Covers any pixels at all (a bag shrunk to nothing does not).
        bool Drawn() const { return max.x - min.x >= 1 && max.y - min.y >= 1; }
        bool Overlaps(const Box& o) const {
            return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
        }
    };
    /// The screen rectangle of the piping bag's meshes.
    static Box BagBox() {
        const Engine::Camera* camera = Game()->GetCamera();
        const auto [low, high] =
            TestSupport::ViewportBounds(*Game()->GetPastryBag()->GetGameObject(), *camera);
        return {glm::vec2(camera->ViewportToScreenPoint(glm::vec3(low, 1))),
                glm::vec2(camera->ViewportToScreenPoint(glm::vec3(high, 1)))};
    }
    static Box BoxOf(Engine::Component* widget) {
        glm::vec2 c[4];
        widget->GetComponent<Engine::RectTransform>()->GetScreenCorners(c);
        return {glm::min(c[0], c[2]), glm::max(c[0], c[2])};
    }
    static Box BoxOf(Engine::Component* screen, const char* path) {
        return BoxOf(screen->GetTransform()->Find(path));
    }
    /// The highest pixel row of the finished cake as the gameplay camera sees it.
    static float CakeTop() {
        std::vector<Engine::MeshRenderer*> renderers;
        Game()->GetLevel()->GetGameObject()->GetComponentsInChildren(renderers);
        const Engine::Camera* camera = Game()->GetCamera();
        float top = -1e9f;
        for (const Engine::MeshRenderer* r : renderers) {
            const auto* filter = r->GetComponent<Engine::MeshFilter>();
            if (!r->IsActiveAndEnabled() || !filter || !filter->mesh) {
                continue;
            }
            const glm::mat4 world = r->GetTransform()->GetLocalToWorldMatrix();
            for (const glm::vec3& v : filter->mesh->vertices) {
                const glm::vec3 p = camera->WorldToScreenPoint(glm::vec3(world * glm::vec4(v, 1)));
                top = std::max(top, p.y);
            }
        }
        return top;
    }

    TestSupport::TempFolder data;
};

/// Screens of the shapes players hold: 9:16, a tall 9:19.5 phone, and a landscape desktop window
/// as the display pillarboxes it.
const glm::ivec2 SCREENS[] = {
    {540, 960},
    {480, 1040},
    Engine::Pillarbox::Fit({1200, 700}, Orvo::ScreenWidgets::WIDEST_ASPECT).size};

TEST_F(GameShotsTest, HudOverTheLevelFromHomeToResult) {
    REQUIRE_GL_DISPLAY(display, {SHOT_WIDTH, SHOT_HEIGHT});
    Orvo::SceneManager* manager = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartAtHome(LEVEL, manager));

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

    TapThenHold();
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
    EXPECT_EQ(played->nameText->GetText(), "Win");
    EXPECT_FALSE(bar->GetGameObject()->activeSelf());
    EXPECT_EQ(Game()->BoxProgressAlpha(), 1.0f);
}

TEST_F(GameShotsTest, EveryProgramIsBuiltBeforeTheFirstFrameThatDrawsWithIt) {
    REQUIRE_GL_DISPLAY(display, {SHOT_WIDTH, SHOT_HEIGHT});
    Orvo::SceneManager* manager = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartAtHome(LEVEL, manager));
    display->GetRenderer().WarmUp();
    const uint64_t built = display->GetRenderer().GetStats().programsBuilt;
    EXPECT_GT(built, 0u);
    const auto draw = [&] {
        Engine::UIDrawList list;
        runtime->UI().BuildDrawList(list, SHOT_WIDTH, SHOT_HEIGHT);
        TestSupport::RenderAndRead(*display, runtime->Scenes(), &list);
    };

    draw();
    TapThenHold();
    ASSERT_TRUE(StepUntil([] { return Drawing(false, 0.5f); }, 1200));
    draw();
    ASSERT_TRUE(StepUntil([] { return Drawing(true, 0.5f); }, 2400));
    draw();
    ASSERT_TRUE(
        StepUntil([] { return Game()->StateManager().CurrentState() == &Game()->winState; }, 2400));
    Release();
    Step(120);
    ASSERT_NE(manager->GetLoadedScene(Orvo::SceneID::Result), nullptr);
    draw();
    EXPECT_EQ(display->GetRenderer().GetStats().programsBuilt, built);
}

TEST_F(GameShotsTest, TheHomeScreenAndTheHudKeepApartOnEveryScreen) {
    for (const glm::ivec2 screen : SCREENS) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        // The first level, where the hold hint waits by the bag.
        Start(1, screen);
        ASSERT_TRUE(ReachHome());
        auto* home = Orvo::SceneManager::Instance()->GetLoadedScene(Orvo::SceneID::Home);
        Engine::RectTransform* hint = Game()->hints->holdHint.Get();
        ASSERT_TRUE(Game()->hints->HoldHintShown());
        const auto* label = hint->GetGameObject()->GetComponentInChildren<Orvo::UILocalization>();
        EXPECT_EQ(label->GetComponent<Engine::Text>()->GetText(),
                  Orvo::Localization::Instance()->Get("hold_to_decorate"));
        EXPECT_NE(label->GetComponent<Engine::Text>()->GetText(), "hold_to_decorate");
        // The shop button shows from the first affordable skin; its place is checked all the same.
        const std::vector<std::pair<const char*, Box>> boxes = {
            {"settings", BoxOf(home, "settings")},
            {"rate", BoxOf(home, "rate")},
            {"level ribbon", BoxOf(home, "levelRibbon")},
            {"tap to play", BoxOf(home, "hint")},
            {"shop", BoxOf(home, "shop")},
            {"academy", BoxOf(home, "academy")},
            {"progress bar", BoxOf(Game()->uiProgress.Get())},
            {"box progress", BoxOf(Game()->boxProgress.Get())},
            {"hold hint", BoxOf(hint)},
        };
        for (size_t i = 0; i < boxes.size(); ++i) {
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                EXPECT_FALSE(boxes[i].second.Overlaps(boxes[j].second))
                    << boxes[i].first << " over " << boxes[j].first;
            }
        }
        NewLaunch();
    }
}

TEST_F(GameShotsTest, TheWaitingBagKeepsClearOfTheLevelRibbonAndTheProgressBarOnEveryLevel) {
    const std::vector<std::string> names = Orvo::AssetManager::LoadCsv("LevelList");
    ASSERT_FALSE(names.empty());
    Start(1);
    for (int level = 1; level <= static_cast<int>(names.size()); ++level) {
        SCOPED_TRACE(std::to_string(level) + " " + names[static_cast<size_t>(level - 1)]);
        if (level > 1) {
            Orvo::Profile::Instance()->SetLevel(level);
            Orvo::SceneManager::Instance()->ReloadScene(Orvo::SceneID::Gameplay);
            Step(2);
        }
        ASSERT_TRUE(ReachHome());
        auto* home = Orvo::SceneManager::Instance()->GetLoadedScene(Orvo::SceneID::Home);
        ASSERT_TRUE(home && home->GetGameObject()->activeInHierarchy());
        const Box bag = BagBox();
        EXPECT_FALSE(bag.Drawn() && bag.Overlaps(BoxOf(home, "levelRibbon")))
            << "the bag over the level ribbon";
        EXPECT_FALSE(bag.Drawn() && bag.Overlaps(BoxOf(Game()->uiProgress.Get())))
            << "the bag over the bar";
    }
    // The bag comes in whole with the play.
    Game()->Play();
    Step(30);
    EXPECT_GT(BagBox().max.y - BagBox().min.y, SHOT_HEIGHT / 10.0f);
}

TEST_F(GameShotsTest, TheResultCardKeepsClearOfTheFinishedCakeAndTheCoinCounter) {
    // Round cakes, a tiered one and flat-topped (square) ones, whose tops rise highest.
    const struct {
        const char* name;
        int level;
    } levels[] = {{"C02", 2}, {"L01", 9}, {"C16", 18}, {"C19", 21}, {"C22", 25}, {"C26", 29}};
    for (const glm::ivec2 screen : {SCREENS[0], SCREENS[1]}) {
        for (const auto& l : levels) {
            SCOPED_TRACE(testing::Message() << l.name << " on " << screen.x << "x" << screen.y);
            Start(l.level, screen);
            ASSERT_TRUE(ReachHome());
            ASSERT_EQ(Orvo::AssetManager::LevelName(l.level), l.name);
            ASSERT_TRUE(PlayToTheWin());
            Orvo::UIGlobal::ShowCoinInfo();
            Step(120);  // the camera has glided back from the last face
            auto* result = Orvo::SceneManager::Instance()->GetLoadedScene(Orvo::SceneID::Result);
            ASSERT_NE(result, nullptr);
            const Box card = BoxOf(result, "card");
            const Box ribbon = BoxOf(result, "card/ribbon");
            const Box next = BoxOf(result, "next");
            const Box coins = BoxOf(Orvo::UIGlobal::Shared().instance->coinTransform.Get(), "pill");
            EXPECT_FALSE(ribbon.Overlaps(coins)) << "ribbon under the coin counter";
            EXPECT_FALSE(next.Overlaps(BoxOf(Game()->boxProgress.Get()))) << "button over dots";
            // The cake swings: its top stays below the card all the while.
            for (int i = 0; i < 6; ++i) {
                Step(30);
                EXPECT_LT(CakeTop(), card.min.y) << "cake under the card, " << i * 0.5f << " s";
            }
            NewLaunch();
        }
    }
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

TEST_F(GameShotsTest, FromHomeThroughAnAcademyLessonAndBackToTheGame) {
    REQUIRE_GL_DISPLAY(display, {SHOT_WIDTH, SHOT_HEIGHT});
    Orvo::SceneManager* manager = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartAtHome(LEVEL, manager));
    Tap(manager->GetLoadedScene(Orvo::SceneID::Home)->GetGameObject()->Find("academy"));
    auto academyScreen = [manager] {
        return dynamic_cast<Orvo::UIAcademy*>(manager->GetLoadedScene(Orvo::SceneID::Academy));
    };
    ASSERT_TRUE(StepUntil([&] { return academyScreen() && academyScreen()->surface; }, 120));
    Step(30);
    const Engine::Texture lesson = Shoot(*display, "screens/academy.png");
    EXPECT_EQ(Game(), nullptr) << "the level makes way for the academy";
    EXPECT_TRUE(Near(At(lesson, 540 - 200, 1920 - 390), Orvo::ScreenWidgets::MINT)) << "practice";

    Tap(academyScreen()->GetGameObject()->Find("Hud/practice"));
    auto academy = [] { return Orvo::AcademyGameplay::Instance(); };
    ASSERT_TRUE(StepUntil([&] { return academy() && academy()->CurrentSurface(); }, 120));
    Step(60);
    // The bot's finger draws; the picture is taken half way through the first path.
    Engine::GameObject* object = runtime->Scenes().CreateObject("AcademyPlayer");
    runtime->Scenes().DontDestroyOnLoad(object);
    auto* bot = object->AddComponent<Orvo::AcademyPlayer>();
    bot->lessons = 1;
    ASSERT_TRUE(StepUntil(
        [&] {
            const Orvo::DrawSurface* s = academy()->CurrentSurface();
            const Orvo::Path* path = s ? s->CurrentPath() : nullptr;
            return path && s->InkUsed() > 0.6f * path->GetLength();
        },
        1200));
    const Engine::Texture drawing = Shoot(*display, "screens/academy-drawing.png");
    EXPECT_TRUE(academy()->completeDecorationButton->activeInHierarchy());
    EXPECT_TRUE(Near(At(drawing, 540 - 150, 1920 - 230), Orvo::ScreenWidgets::MINT)) << "DONE";

    Orvo::AcademyGameplay* played = academy();
    ASSERT_TRUE(StepUntil([&] { return played->Won(); }, 2400));
    Step(150);  // the cake has come into view and the confetti is falling
    const Engine::Texture won = Shoot(*display, "screens/academy-won.png");
    ASSERT_EQ(academy(), played) << "the finished lesson stays until the player goes on";
    EXPECT_EQ(Orvo::Profile::Instance()->Level(), LEVEL + 1);
    EXPECT_TRUE(Near(At(won, 540 - 220, 1920 - 470), Orvo::ScreenWidgets::PINK)) << "NEXT LEVEL";
    ASSERT_TRUE(bot->Done());

    // Home: the game goes on at the level after the one the lesson won.
    Tap(academy()->GetGameObject()->Find("Hud/home"));
    ASSERT_TRUE(StepUntil(
        [&] {
            const Orvo::SceneBase* home = manager->GetLoadedScene(Orvo::SceneID::Home);
            return Game() && Game()->GetLevel() && home && home->GetGameObject()->activeSelf();
        },
        600));
    EXPECT_EQ(academy(), nullptr);
    EXPECT_EQ(Game()->levelName->GetText(),
              std::to_string(LEVEL + 1) + "\n" + Orvo::AssetManager::LevelName(LEVEL + 1));
}

}  // namespace
}  // namespace ScreenTests
