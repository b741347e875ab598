/*
 * Opens the game's screens, lets game time run and draws them into a 540 x 960 picture, whose
 * pixels and texts are then checked. The constructor prepares the backdrop and the profile. Each
 * test then opens a screen through the manager, steps the clock and calls Shoot, and most of them
 * go on to sample the returned frame with At and Near. The order matters: a shot shows the state
 * at the moment it is taken, so the steps have to come between opening a screen and shooting it.
 * Writing PNG files is a side effect that the environment switches on.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/PngFile.h"
#include "engine/render/UIDrawList.h"
#include "engine/ui/Canvas.h"
#include "game/data/Localization.h"
#include "game/data/Profile.h"
#include "game/screens/UIHome.h"
#include "game/screens/UIResult.h"
#include "game/widgets/ScreenWidgets.h"
#include "tests/game/screens/ScreenFixture.h"
#include "tests/support/GlTestDisplay.h"

namespace ScreenTests {
namespace {

using Orvo::SceneID;

// Exactly half of the 1080 x 1920 canvas on both axes, so At can convert x and y with one factor.
// A size of another shape would move its sample points off their targets.
constexpr int SHOT_WIDTH = 540;
constexpr int SHOT_HEIGHT = 960;

/// Renders the real screens off-screen over a kitchen backdrop (the stand-in for a level).
/// With FROSTING_WRITE_SCREENSHOTS set, the pictures are written to docs/screens/.
class ScreenShotsTest : public ScreenFixture {
protected:
    // Sets the state the tests rely on before any screen opens: level 12 is the number the home
    // screen's ribbon is later expected to show.
    ScreenShotsTest() {
        ui.SetScreenSize(SHOT_WIDTH, SHOT_HEIGHT);
        // The negative sort order puts the backdrop beneath canvases of order zero and above, so
        // the screens are drawn over it.
        Engine::GameObject* back = Orvo::ScreenWidgets::Root("Backdrop", -10)->GetGameObject();
        Orvo::ScreenWidgets::Panel(back, "kitchen", nullptr, {0.5f, 0.5f}, {0, 0}, {0, 0},
                                   Engine::Color::White())
            ->GetComponent<Engine::RectTransform>()
            ->Stretch();
        Orvo::ScreenWidgets::SetSprite(back->GetComponentInChildren<Engine::Image>(),
                                       "Sprites/backdrop");
        manager->HideSplash();
        Orvo::Profile* profile = Orvo::Profile::Instance();
        profile->SetLevel(12);
        profile->SetCoinAmount(1250);
    }

    /// Renders the current frame; writes it as docs/screens/`name`.png when asked to.
    Engine::Texture Shoot(Engine::Display& display, const char* name) {
        Engine::UIDrawList list;
        // The list is built for the same size as the display, so canvas positions and frame pixels
        // stay in step.
        ui.BuildDrawList(list, SHOT_WIDTH, SHOT_HEIGHT);
        Engine::Texture frame = TestSupport::RenderAndRead(display, runtime, &list);
        // Only the variable's presence counts, not its value: setting it to 0 also writes the
        // pictures.
        if (std::getenv("FROSTING_WRITE_SCREENSHOTS")) {
            const std::filesystem::path dir =
                std::filesystem::path(FROSTING_SOURCE_DIR) / "docs" / "screens";
            std::filesystem::create_directories(dir);
            // A failed write is reported without leaving the method. An ASSERT could not stand
            // here, since gtest's fatal checks need a function that returns void.
            EXPECT_TRUE(
                Engine::PngFile::Write((dir / (std::string(name) + ".png")).string(), frame));
        }
        return frame;
    }

    /// Writes the top `rows` pixel rows of a frame as docs/screens/`name`.png when asked to.
    static void WriteTop(const Engine::Texture& frame, int rows, const char* name) {
        if (!std::getenv("FROSTING_WRITE_SCREENSHOTS")) {
            return;
        }
        // The strip keeps the frame's full width. `rows` must not exceed the frame's height, or
        // the skip below would turn negative before its cast to an unsigned size.
        Engine::Texture strip(frame.width, rows);
        const size_t rowBytes = static_cast<size_t>(frame.width) * 4;
        // Rows are stored from the bottom up, so the top of the picture is at the end of the
        // pixels. For 120 rows of a 540 x 960 frame this skips 840 rows of 2160 bytes, 1814400
        // bytes, and the copy takes the remaining 259200.
        const size_t skip = static_cast<size_t>(frame.height - rows) * rowBytes;
        std::copy(frame.pixels.begin() + static_cast<std::ptrdiff_t>(skip), frame.pixels.end(),
                  strip.pixels.begin());
        const std::filesystem::path dir =
            std::filesystem::path(FROSTING_SOURCE_DIR) / "docs" / "screens";
        EXPECT_TRUE(Engine::PngFile::Write((dir / (std::string(name) + ".png")).string(), strip));
    }

    /// The colour at a point given in canvas units from the top-left (1080 x 1920).
    static glm::vec4 At(const Engine::Texture& frame, float x, float y) {
        // The factor is 540 / 1080 = 0.5. PixelAt counts y from the bottom, hence the flip: the
        // canvas point (105, 1710) becomes the pixel (52, 105), with the fraction cut off.
        const float k = static_cast<float>(SHOT_WIDTH) / 1080.0f;
        return TestSupport::PixelAt(frame, static_cast<int>(x * k),
                                    static_cast<int>((1920.0f - y) * k));
    }
    // Each of red, green and blue must differ by less than the tolerance; alpha is not compared.
    // The default of 0.08 is about 20 steps of 255.
    static bool Near(glm::vec4 a, const Engine::Color& b, float tolerance = 0.08f) {
        return std::abs(a.x - b.r) < tolerance && std::abs(a.y - b.g) < tolerance &&
               std::abs(a.z - b.b) < tolerance;
    }
};

TEST_F(ScreenShotsTest, HomeScreenWithTheCoinCounter) {
    REQUIRE_GL_DISPLAY(display, {SHOT_WIDTH, SHOT_HEIGHT});
    AffordSkin();
    manager->OpenScene(SceneID::Home);
    Orvo::UIGlobal::ShowCoinInfo();
    StepSeconds(1.5f);
    const Engine::Texture frame = Shoot(*display, "home");
    // 960 / 8 gives the top 120 rows, which hold the coin pill sampled below at canvas height 80,
    // or 40 pixels down.
    WriteTop(frame, SHOT_HEIGHT / 8, "coin-counter");
    EXPECT_EQ(Screen<Orvo::UIHome>(SceneID::Home)->levelText->GetText(), "LEVEL 12");
    // 1920 - 210 reads as 210 units above the bottom edge, because At measures from the top.
    EXPECT_TRUE(Near(At(frame, 105, 1920 - 210), Orvo::ScreenWidgets::PINK, 0.15f));  // shop
    EXPECT_TRUE(Near(At(frame, 845, 1920 - 210), Orvo::ScreenWidgets::MINT, 0.15f));  // academy
    EXPECT_TRUE(Near(At(frame, 1005, 80), Orvo::ScreenWidgets::WHITE, 0.1f));         // coin pill
}

TEST_F(ScreenShotsTest, ResultScreenAfterAWinAndAfterALoss) {
    REQUIRE_GL_DISPLAY(display, {SHOT_WIDTH, SHOT_HEIGHT});
    Orvo::UIGlobal::ShowCoinInfo();
    manager->OpenScene(SceneID::Result, true);
    StepSeconds(1.0f);
    const Engine::Texture won = Shoot(*display, "result-won");
    // The buttons' faces, to the left of their captions.
    EXPECT_TRUE(Near(At(won, 300, 960 + 780), Orvo::ScreenWidgets::MINT, 0.15f));  // next
    // The screen is closed and given half a second before it opens again with the other result, so
    // the second shot doesn't start from the won screen.
    manager->CloseScene(SceneID::Result);
    StepSeconds(0.5f);
    manager->OpenScene(SceneID::Result, false);
    StepSeconds(1.0f);
    const Engine::Texture lost = Shoot(*display, "result-lost");
    EXPECT_TRUE(Near(At(lost, 300, 960 + 780), Orvo::ScreenWidgets::BUTTER, 0.15f));  // retry
    EXPECT_EQ(Screen<Orvo::UIResult>(SceneID::Result)->resultText->GetText(), "Oops!");
}

TEST_F(ScreenShotsTest, SettingsRateAndExitDialogs) {
    REQUIRE_GL_DISPLAY(display, {SHOT_WIDTH, SHOT_HEIGHT});
    manager->OpenScene(SceneID::Home);
    Orvo::UIGlobal::ShowCoinInfo();
    StepSeconds(1.0f);
    const struct {
        SceneID id;
        const char* name;
    } dialogs[] = {
        {SceneID::Settings, "settings"}, {SceneID::Rate, "rate"}, {SceneID::Exit, "exit"}};
    for (const auto& d : dialogs) {
        manager->OpenPopup(d.id);
        StepSeconds(1.0f);
        const Engine::Texture frame = Shoot(*display, d.name);
        // The point lies at mid-height, left of the centre, at pixel (80, 480). One position
        // serves all three dialogs, and the name in the message tells which one failed.
        EXPECT_TRUE(Near(At(frame, 160, 960), Orvo::ScreenWidgets::WHITE, 0.12f)) << d.name;
        manager->ClosePopup();
        StepSeconds(1.0f);
    }
}

TEST_F(ScreenShotsTest, HomeShopAndResultInGermanArabicAndJapanese) {
    REQUIRE_GL_DISPLAY(display, {SHOT_WIDTH, SHOT_HEIGHT});
    const struct {
        Orvo::Language language;
        const char* suffix;
        const char* ribbon;
    } languages[] = {{Orvo::Language::German, "de", "LEVEL 12"},
                     {Orvo::Language::Arabic, "ar", "المستوى 12"},
                     {Orvo::Language::Japanese, "ja", "レベル 12"}};
    Orvo::UIGlobal::ShowCoinInfo();
    for (const auto& l : languages) {
        SCOPED_TRACE(l.suffix);
        // The language is chosen before the screens open, so they are opened with it already in
        // force.
        Orvo::Localization::Instance()->ChooseLanguage(l.language);
        const std::string suffix = std::string("-") + l.suffix;
        manager->OpenScene(SceneID::Home);
        StepSeconds(1.5f);
        // The language displayed can differ from the one chosen. The ribbon's text is then not
        // compared, but the pictures are still taken.
        if (Orvo::Localization::Instance()->DisplayLanguage() == l.language) {
            EXPECT_EQ(Screen<Orvo::UIHome>(SceneID::Home)->levelText->GetText(), l.ribbon);
        }
        // The returned frame is dropped, as no colours are checked here. The joined string is a
        // temporary that lives until the call ends, so the pointer is valid throughout Shoot.
        Shoot(*display, ("home" + suffix).c_str());
        manager->OpenScene(SceneID::Shop);
        StepSeconds(1.5f);
        Shoot(*display, ("shop" + suffix).c_str());
        // Every screen opened in a round is closed again before the next language is chosen.
        manager->CloseScene(SceneID::Shop);
        manager->CloseScene(SceneID::Home);
        manager->OpenScene(SceneID::Result, true);
        StepSeconds(1.0f);
        Shoot(*display, ("result-won" + suffix).c_str());
        manager->CloseScene(SceneID::Result);
        StepSeconds(0.5f);
    }
}

}  // namespace
}  // namespace ScreenTests
