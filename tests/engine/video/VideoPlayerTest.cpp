/*
 * Plays clips through VideoPlayer components in a headless runtime and checks the picture on show
 * against the player's own time. Frames advances the clock and ticks the runtime, the player
 * updates its texture, and TinyFrameIn tells from the pixels which clip frame arrived. The first
 * tick after Play leaves the time at 0, so n ticks reach (n - 1) / 60 s; the expected frames and
 * counts rest on that. End and failure callbacks add to counters in the fixture. The remaining
 * tests cover damaged files, allocations during playback and the destruction of players in
 * different states.
 */
#include "engine/video/VideoPlayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoClip.h"
#include "tests/engine/video/VideoClips.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TempFolder.h"

namespace VideoTest {
namespace {

namespace fs = std::filesystem;
using Engine::VideoPlayer;

class VideoPlayerTest : public ::testing::Test {
protected:
    // Lockstep is switched on here, before a test can add its first player.
    VideoPlayerTest() {
        VideoPlayer::SetLockstep(true);
        runtime.CreateScene("Video");
    }

    // The callbacks write to the fixture's counters, which all players of one test share. A test
    // that adds several players must reset a counter or allow for earlier counts.
    VideoPlayer* AddPlayer(const std::string& file) {
        auto* player = runtime.CreateObject("Player")->AddComponent<VideoPlayer>();
        player->SetUrl(file);
        player->onEnd = [this] { ++ends; };
        player->onPrepareFailed = [this] { ++failures; };
        return player;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The clock moves first, so that the tick already sees the new time.
            Engine::Time::Advance(Engine::Time::HEADLESS_FRAME);
            runtime.Tick();
        }
    }
    /// The tiny.mp4 frame due at the player's time (from the clip's 0.1 s frames).
    static int DueFrame(const VideoPlayer& player) {
        // The small addition keeps a time just under a boundary through rounding, such as
        // 0.29999999999, from falling into the frame before. The remainder handles loops: 1.25 s
        // gives 12, which is frame 2 of the second pass.
        return static_cast<int>(std::floor(player.GetTime() / TINY_FRAME_SECONDS + 1e-9)) %
               TINY_FRAMES;
    }
    // True within a thousandth of a clip frame (0.1 ms) of a boundary, for example at 0.3 s, where
    // rounding decides which of two neighbouring frames is due.
    static bool NearFrameEdge(const VideoPlayer& player) {
        const double f = player.GetTime() / TINY_FRAME_SECONDS;
        return std::abs(f - std::round(f)) < 1e-3;
    }

    Engine::SceneRuntime runtime;
    TestSupport::TempFolder temp;
    int ends = 0;
    int failures = 0;
};

TEST_F(VideoPlayerTest, PrepareSizesTheTextureOnceAndShowsTheFirstFrame) {
    VideoPlayer* player = AddPlayer(ClipFile("tiny.mp4"));
    // Taken before Prepare, while the texture has no picture yet. The same object must be filled
    // in place, since whatever displays it holds on to it; the comparison at the end checks that.
    const Engine::Texture* texture = player->GetTexture().get();
    EXPECT_FALSE(player->isPrepared());
    EXPECT_EQ(player->GetWidth(), 0);

    ASSERT_TRUE(player->Prepare());
    EXPECT_TRUE(player->isPrepared());
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->GetWidth(), 64);
    EXPECT_EQ(player->GetHeight(), 48);
    EXPECT_NEAR(player->GetDuration(), 1.0, 1e-6);
    EXPECT_EQ(texture->width, 64);
    EXPECT_EQ(texture->height, 48);
    EXPECT_EQ(TinyFrameIn(*texture), 0);

    // Prepared stays prepared, and a frame that is not played does not move.
    EXPECT_TRUE(player->Prepare());
    Frames(30);
    EXPECT_EQ(TinyFrameIn(*texture), 0);
    EXPECT_EQ(player->GetTexture().get(), texture);
}

TEST_F(VideoPlayerTest, ShippedClipsLoadByResourcePath) {
    fs::create_directories(temp / "XPromo/Mini");
    fs::copy_file(ClipFile("tiny.mp4"), temp / "XPromo/Mini/tiny.mp4");
    // Resource paths are now looked up below the temporary folder, so the copied clip is found by
    // its path without the extension.
    Engine::Resources::SetRoot(temp.Path().string());

    Engine::LogCapture capture;
    EXPECT_TRUE(Engine::Resources::Load<Engine::VideoClip>("XPromo/Mini/tiny"));
    EXPECT_FALSE(Engine::Resources::Load<Engine::VideoClip>("XPromo/Mini/none"));
    EXPECT_EQ(capture.Count("VIDEO: XPromo/Mini/none: clip not found"), 1);

    VideoPlayer* player = AddPlayer("");
    player->SetClipPath("XPromo/Mini/tiny");
    ASSERT_TRUE(player->Prepare());
    EXPECT_EQ(player->GetTexture()->name, "XPromo/Mini/tiny");
    player->SetClip(Engine::Resources::Load<Engine::VideoClip>("XPromo/Mini/tiny"));
    EXPECT_FALSE(player->isPrepared());  // a new source drops the old one
    EXPECT_TRUE(player->Prepare());
    // Still only the line about the missing clip: the successful loads and prepares logged
    // nothing.
    EXPECT_EQ(capture.Lines().size(), 1u);
}

// The frame on show is always the one whose timestamp is due at the player's time, and the
// texture changes once per clip frame, not once per game frame.
TEST_F(VideoPlayerTest, ShowsTheFrameDueAtThePlayersTime) {
    for (const bool looping : {false, true}) {
        SCOPED_TRACE(looping ? "looping" : "once");
        VideoPlayer* player = AddPlayer(ClipFile("tiny.mp4"));
        player->SetLooping(looping);
        player->Play();
        const Engine::Texture& texture = *player->GetTexture();
        const int frames = looping ? 150 : 58;  // 2.5 passes, or most of one
        uint32_t revision = texture.revision;
        int changes = 0;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            // Adds one for a tick in which the revision changed, however far it moved.
            changes += texture.revision != revision;
            revision = texture.revision;
            ASSERT_TRUE(player->isPlaying());
            // Only the picture check is skipped near a boundary; the change has already been
            // counted.
            if (!NearFrameEdge(*player)) {
                ASSERT_EQ(TinyFrameIn(texture), DueFrame(*player))
                    << "at " << player->GetTime() << " s, game frame " << i;
            }
        }
        // Frame 0 went in at Play; each later one once.
        const int clipFrames = static_cast<int>((frames - 1) / 60.0 / TINY_FRAME_SECONDS);
        EXPECT_EQ(changes, clipFrames);
        EXPECT_EQ(ends, 0);
        // Removes this player at once, so that it does not keep running beside the looping one.
        runtime.DestroyImmediate(player->GetGameObject());
    }
}

TEST_F(VideoPlayerTest, AClipThatDoesNotLoopEndsOnceAndKeepsItsLastFrame) {
    VideoPlayer* player = AddPlayer(ClipFile("tiny.mp4"));
    player->Play();
    Frames(60);  // 0.983 s
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(TinyFrameIn(*player->GetTexture()), 9);
    // Now at 61/60 = 1.017 s, past the clip's 1 s.
    Frames(2);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(ends, 1);
    Frames(60);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(TinyFrameIn(*player->GetTexture()), 9);

    player->Play();  // again from the start
    Frames(1);
    EXPECT_EQ(TinyFrameIn(*player->GetTexture()), 0);
    // 71 ticks since Play reach 1.167 s, enough for a second end.
    Frames(70);
    EXPECT_EQ(ends, 2);
}

TEST_F(VideoPlayerTest, StopHoldsThePictureAndPlayStartsOver) {
    VideoPlayer* player = AddPlayer(ClipFile("tiny.mp4"));
    player->SetLooping(true);
    player->Play();
    Frames(28);  // 0.45 s
    EXPECT_EQ(TinyFrameIn(*player->GetTexture()), 4);
    player->Stop();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(player->isPrepared());
    Frames(30);
    EXPECT_EQ(TinyFrameIn(*player->GetTexture()), 4);
    // Stop sets the time back to 0 although the texture still shows frame 4, so picture and time
    // disagree until the next Play.
    EXPECT_EQ(player->GetTime(), 0);

    player->Play();
    Frames(1);
    EXPECT_EQ(TinyFrameIn(*player->GetTexture()), 0);
    Frames(21);  // 0.35 s
    EXPECT_EQ(TinyFrameIn(*player->GetTexture()), 3);

    player->GetGameObject()->SetActive(false);  // switching off stops too
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(ends, 0);
}

struct BadFile {
    const char* name;
    const char* reason;
};

// The first file is never created; the test writes or copies the others under these names. Each
// reason must directly follow the file's path in the log line.
const BadFile BAD_FILES[] = {
    {"missing.mp4", "cannot read the file"},
    {"empty.mp4", "empty file"},
    {"text.mp4", "not an MP4 clip"},
    {"cut_in_header.mp4", "no video stream"},
    {"cut_before_picture.mp4", "no picture in the clip"},
    {"wide.mp4", "picture of 2080x16 is outside 1..2048 on a side"},
};

TEST_F(VideoPlayerTest, BadFilesFailPrepareWithOneLine) {
    const std::string tiny = *Engine::Resources::ReadFile(ClipFile("tiny.mp4"));
    std::ofstream(temp / "empty.mp4");
    std::ofstream(temp / "text.mp4") << "this is not a video at all";
    // Header boxes first (+faststart): cut inside them, or after them before the first picture.
    std::ofstream(temp / "cut_in_header.mp4", std::ios::binary) << tiny.substr(0, 300);
    std::ofstream(temp / "cut_before_picture.mp4", std::ios::binary) << tiny.substr(0, 1000);
    fs::copy_file(ClipFile("wide.mp4"), temp / "wide.mp4");

    for (const BadFile& bad : BAD_FILES) {
        SCOPED_TRACE(bad.name);
        // A new capture and a cleared counter for each file, so that one line and one failure
        // belong to this file alone.
        Engine::LogCapture capture;
        failures = 0;
        const std::string file = (temp / bad.name).string();
        VideoPlayer* player = AddPlayer(file);
        EXPECT_FALSE(player->Prepare());
        EXPECT_FALSE(player->isPrepared());
        EXPECT_EQ(failures, 1);
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_TRUE(capture.Contains("VIDEO: " + file + ": " + bad.reason)) << capture.Lines()[0];
        // A failed Prepare leaves the texture without a size.
        EXPECT_EQ(player->GetTexture()->width, 0);
        Frames(1);
        EXPECT_FALSE(player->isPlaying());
    }
}

TEST_F(VideoPlayerTest, AClipCutShortPlaysWhatItHasAndEnds) {
    const std::string tiny = *Engine::Resources::ReadFile(ClipFile("tiny.mp4"));
    // The header comes first in the file, so three quarters of it can still be opened and only
    // later pictures are lost. Running out of data must count as an ordinary end, with one log
    // line at most.
    std::ofstream(temp / "cut.mp4", std::ios::binary) << tiny.substr(0, tiny.size() * 3 / 4);
    Engine::LogCapture capture;
    VideoPlayer* player = AddPlayer((temp / "cut.mp4").string());
    player->Play();
    Frames(90);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(ends, 1);
    EXPECT_LE(capture.Lines().size(), 1u);
}

TEST_F(VideoPlayerTest, PlayingAllocatesNothingOnTheMainThread) {
    VideoPlayer* player = AddPlayer(ClipFile("widget.mp4"));
    player->SetLooping(true);
    player->Play();
    // 90 ticks reach 1.483 s and the clip lasts 1 s. Buffers that are allocated once are in place
    // before counting starts.
    Frames(90);  // past the first loop, so the rewind is counted in
    const uint32_t before = player->GetTexture()->revision;
    {
        TestSupport::AllocationCounter counter;
        Frames(120);
        EXPECT_EQ(counter.Count(), 0u);
    }
    EXPECT_EQ(player->GetTexture()->revision - before, 60u);  // every frame of 2 s at 30 fps
}

// There are no expectations here: the test fails by hanging or crashing when a decoding thread
// outlives its player.
TEST_F(VideoPlayerTest, DestroyingAPlayerStopsItsThreadWhateverItIsDoing) {
    // Playing; waiting on a full ring; just prepared; destroyed with the world.
    VideoPlayer* playing = AddPlayer(ClipFile("widget.mp4"));
    playing->Play();
    VideoPlayer* full = AddPlayer(ClipFile("tiny.mp4"));
    full->Prepare();
    VideoPlayer* fresh = AddPlayer(ClipFile("widget.mp4"));
    Frames(5);
    // Real time, not game time: it lets the decoding threads run on until the short clip's thread
    // has filled its ring. The third player is prepared only afterwards, so it is caught early in
    // its work.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    fresh->Prepare();
    runtime.Destroy(playing->GetGameObject());
    runtime.Destroy(full->GetGameObject());
    runtime.Destroy(fresh->GetGameObject());
    Frames(1);
    // Left alive on purpose, so that it goes down with the fixture's runtime.
    AddPlayer(ClipFile("widget.mp4"))->Play();
    Frames(3);
}

}  // namespace
}  // namespace VideoTest
