/*
 * Presses F9 in the running gameplay scene and checks the PNG it leaves under Preview, next to
 * what the camera shows on the display. The fixture makes a temporary folder the current directory
 * for the length of a test, so the relative Preview folder lands there. Each test takes the GL
 * display first, calls Start to load the level and draw one frame, then PressF9, and looks at the
 * folder or the log. The cases are a first picture, an overwritten one and a folder that cannot be
 * created.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/PngFile.h"
#include "tests/support/GameplayFixture.h"
#include "tests/support/GlTestDisplay.h"

namespace GameplayTests {
namespace {

namespace fs = std::filesystem;

// Not square, so a swapped width and height shows.
constexpr glm::ivec2 SIZE{180, 320};

// A missing file reads as an empty string rather than throwing, so the outcome shows only in the
// returned pointer, which callers check for null. The error text is dropped.
std::shared_ptr<Engine::Texture> ReadPng(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string error;
    return Engine::PngFile::Decode(bytes, error);
}

// Mean of the per-channel differences, 0..1.
float MeanDifference(const Engine::Texture& a, const Engine::Texture& b) {
    // The loop runs over the size of a, so b must hold at least as many values and a must not be
    // empty.
    double sum = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        sum += std::abs(a.pixels[i] - b.pixels[i]);
    }
    return static_cast<float>(sum / (255.0 * static_cast<double>(a.pixels.size())));
}

/// The real gameplay scene on the off-screen GL display, run from a working folder of its own.
class GameplayScenePreviewTest : public GameplayTest {
protected:
    GameplayScenePreviewTest() : previous(fs::current_path()) { fs::current_path(work.Path()); }
    // The destructor body runs before the members go, so the process has left the folder by the
    // time work is destroyed.
    ~GameplayScenePreviewTest() override { fs::current_path(previous); }

    // The level and its list must be on disk before StartRun.
    void Start(Engine::Display& display) {
        WriteLevel("Fixture", TwoFaceLevel());
        WriteLevelList({"Fixture"});
        StartRun(0);
        // One full frame first, so the shadow map the preview reads holds the level.
        display.Render(runtime->Scenes(), nullptr);
    }

    // Press and release get a step each, so a second call counts as a new press.
    void PressF9() {
        Engine::Input::PressKey(Engine::Key::F9);
        Step();
        Engine::Input::ReleaseKey(Engine::Key::F9);
        Step();
    }

    fs::path Preview() const { return work.Path() / "Preview" / "Fixture.png"; }

    TestSupport::TempFolder work;
    fs::path previous;
};

TEST_F(GameplayScenePreviewTest, F9WritesTheCameraPictureNamedAfterTheLevel) {
    REQUIRE_GL_DISPLAY(display, SIZE);
    Start(*display);
    ASSERT_FALSE(fs::exists(work.Path() / "Preview"));
    Engine::LogCapture log;
    PressF9();

    EXPECT_EQ(log.Count("Took screenshot"), 1);
    ASSERT_TRUE(fs::exists(Preview()));
    EXPECT_EQ(
        std::distance(fs::directory_iterator(work.Path() / "Preview"), fs::directory_iterator()),
        1);
    const std::shared_ptr<Engine::Texture> shot = ReadPng(Preview());
    ASSERT_NE(shot, nullptr);
    const Engine::Camera* camera = Game()->GetCamera();
    EXPECT_EQ(shot->width, camera->GetPixelWidth());
    EXPECT_EQ(shot->height, camera->GetPixelHeight());
    EXPECT_EQ(glm::ivec2(shot->width, shot->height), SIZE);

    // The camera draws to the screen again, and the picture is what it shows there.
    EXPECT_EQ(camera->targetTexture, nullptr);
    // PressF9 steps once more after the press, so the two pictures need not match exactly: 0.02
    // allows a mean gap of about 5 in 255.
    const Engine::Texture frame = TestSupport::RenderAndRead(*display, runtime->Scenes());
    EXPECT_LT(MeanDifference(*shot, frame), 0.02f);
    // Two blank pictures would also match each other, so the corner must differ from the middle.
    const glm::vec4 corner = TestSupport::PixelAt(*shot, 2, 2);
    const glm::vec4 middle = TestSupport::PixelAt(*shot, SIZE.x / 2, SIZE.y / 2);
    EXPECT_GT(glm::length(corner - middle), 0.05f) << "a blank picture";
}

TEST_F(GameplayScenePreviewTest, PressingAgainReplacesThePicture) {
    REQUIRE_GL_DISPLAY(display, SIZE);
    Start(*display);
    fs::create_directories(work.Path() / "Preview");
    // The temporary stream closes at the end of the statement. As this text is no PNG, a
    // successful decode below proves it was overwritten.
    std::ofstream(Preview()) << "not a picture";
    PressF9();
    PressF9();

    const std::shared_ptr<Engine::Texture> shot = ReadPng(Preview());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(glm::ivec2(shot->width, shot->height), SIZE);
    EXPECT_EQ(
        std::distance(fs::directory_iterator(work.Path() / "Preview"), fs::directory_iterator()),
        1);
}

TEST_F(GameplayScenePreviewTest, AFolderThatCannotBeMadeIsOneErrorLine) {
    REQUIRE_GL_DISPLAY(display, SIZE);
    Start(*display);
    // A plain file already holding the name makes creating the directory fail.
    std::ofstream(work.Path() / "Preview") << "a file where the folder should be";
    Engine::LogCapture log;
    PressF9();

    EXPECT_EQ(log.Count("SCREENS: screenshot: cannot make the folder Preview"), 1);
    EXPECT_FALSE(log.Contains("Took screenshot"));
    ASSERT_NE(Level(), nullptr);  // the level plays on
}

}  // namespace
}  // namespace GameplayTests
