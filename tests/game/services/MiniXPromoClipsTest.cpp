// The promoted games' shipped clips, played as the widget plays them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "game/services/MiniXPromoList.h"
#include "tests/support/AllocationCounter.h"

namespace {

using Engine::VideoPlayer;

// Runs shipped clips in a scene of its own, with players in lockstep so that the number of frames
// stepped decides which picture is on show. Time moves by hand, at 60 frames a second against the
// clips' 30.
class MiniXPromoClipsTest : public ::testing::Test {
protected:
    MiniXPromoClipsTest() {
        VideoPlayer::SetLockstep(true);
        runtime.CreateScene("Clips");
    }

    VideoPlayer* Player(const std::string& clip) {
        auto* player = runtime.CreateObject("Player")->AddComponent<VideoPlayer>();
        player->SetClip(Engine::Resources::Load<Engine::VideoClip>(clip));
        // The count belongs to the fixture, so ends of several players would add up.
        player->onEnd = [this] { ++ends; };
        return player;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The clock moves first, so the tick already sees the new time.
            Engine::Time::Advance(Engine::Time::HEADLESS_FRAME);
            runtime.Tick();
        }
    }
    /// The texture's pixel at (x, y) from the top left of the clip (rows run bottom to top).
    static const uint8_t* Pixel(const Engine::Texture& t, int x, int y) {
        // In a 292 by 330 clip, (36, 100) is row 330 - 1 - 100 = 229, so the byte offset is (229 *
        // 292 + 36) * 4 = 267616. The cast comes before the multiplication to keep it in size_t.
        return &t.pixels[(static_cast<size_t>(t.height - 1 - y) * t.width + x) * 4];
    }
    static void ExpectColour(const uint8_t* p, int r, int g, int b, const char* what) {
        constexpr int TOLERANCE = 14;  // yuv420p and back
        EXPECT_NEAR(p[0], r, TOLERANCE) << what;
        EXPECT_NEAR(p[1], g, TOLERANCE) << what;
        EXPECT_NEAR(p[2], b, TOLERANCE) << what;
    }

    Engine::SceneRuntime runtime;
    int ends = 0;
};

TEST_F(MiniXPromoClipsTest, EveryShippedGameHasAFiveSecondClipAtHalfTheWidgetSize) {
    const auto text = Engine::Resources::LoadText("XPromo/Mini/Config");
    ASSERT_TRUE(text);
    const auto list = Orvo::MiniXPromoList::Parse(text->text);
    ASSERT_TRUE(list);
    ASSERT_GE(list->items.size(), 3u);
    for (const Orvo::MiniXPromoItem& item : list->items) {
        SCOPED_TRACE(item.file);
        EXPECT_TRUE(item.Embbeded());
        const auto clip = Engine::Resources::Load<Engine::VideoClip>("XPromo/Mini/" + item.file);
        ASSERT_TRUE(clip);
        EXPECT_LT(clip->GetBytes().size(), 400u * 1024) << "a few hundred kB at most";
        VideoPlayer* player = Player("XPromo/Mini/" + item.file);
        ASSERT_TRUE(player->Prepare());
        EXPECT_EQ(player->GetWidth(), 292);
        EXPECT_EQ(player->GetHeight(), 330);
        EXPECT_NEAR(player->GetDuration(), 5.0, 0.05);
    }
}

TEST_F(MiniXPromoClipsTest, AClipPlaysEachOfItsFramesOnceAndEnds) {
    VideoPlayer* player = Player("XPromo/Mini/TeaPartyTiles");
    player->Play();
    const Engine::Texture& texture = *player->GetTexture();
    uint32_t revision = texture.revision;
    int shown = 1;  // frame 0 went in at Play
    // The limit is 310 steps, ten more than the clip's five seconds, so a clip that never ends
    // fails the test rather than hanging it.
    for (int i = 0; i < 5 * 60 + 10 && ends == 0; ++i) {
        Frames(1);
        // The comparison adds 0 or 1. Two pictures in one step would count once and leave the
        // total short of 150.
        shown += texture.revision != revision;
        revision = texture.revision;
    }
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(shown, 150);  // 5 s at 30 fps
}

// The tiles' colours follow the expression in authoring/xpromo/make_clips.sh: the top left
// tile holds colour floor(2 t) mod 4, its neighbour a quarter of a wave later.
TEST_F(MiniXPromoClipsTest, TheFrameOnShowHoldsThePixelsOfTheClipsFrame) {
    VideoPlayer* player = Player("XPromo/Mini/TeaPartyTiles");
    player->Play();
    const Engine::Texture& texture = *player->GetTexture();
    ExpectColour(Pixel(texture, 36, 100), 250, 200, 210, "tile 0 at 0 s");
    ExpectColour(Pixel(texture, 2, 100), 110, 70, 60, "the board's grout");
    Frames(36);  // 0.6 s: frame 18
    ExpectColour(Pixel(texture, 36, 100), 120, 200, 230, "tile 0 at 0.6 s");
    ExpectColour(Pixel(texture, 109, 100), 120, 200, 230, "tile 1 at 0.6 s");
    // 42 steps are clip frame 21. Tile 1 changes colour between frames 18 and 21, so a picture
    // three frames late at the first check or three early at this one fails.
    Frames(6);  // 0.7 s
    ExpectColour(Pixel(texture, 109, 100), 255, 230, 150, "tile 1 at 0.7 s");
}

TEST_F(MiniXPromoClipsTest, PlayingAShippedClipAllocatesNothingOnTheMainThread) {
    VideoPlayer* player = Player("XPromo/Mini/SprinkleTown");
    player->SetLooping(true);
    player->Play();
    // 330 steps are 5.5 s, half a second into the second pass of a five second clip.
    Frames(330);  // past the first loop, so the rewind is counted in
    const uint32_t before = player->GetTexture()->revision;
    {
        TestSupport::AllocationCounter counter;
        Frames(120);
        EXPECT_EQ(counter.Count(), 0u);
    }
    // Two seconds at 30 pictures a second make 60, which shows the video really ran while
    // allocations were counted. The unsigned difference stays right even if the revision wraps.
    EXPECT_EQ(player->GetTexture()->revision - before, 60u);
}

}  // namespace
