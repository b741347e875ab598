/*
 * Feeds hand-made frame times, in seconds, to FrameStats and checks what it reads back:
 * percentiles, the worst frame, phase shares, the list of slowest frames and the text report. Each
 * test builds its own FrameStats, records through AddFrame and only then queries, so no state
 * passes between tests. Percentiles come out of a histogram and are compared within one bin, while
 * the worst time is compared as an exact double.
 */
#include "engine/runtime/FrameStats.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "tests/support/AllocationCounter.h"

namespace {

using Engine::FrameStats;
using Phase = FrameStats::Phase;

constexpr double MS = 1e-3;

// 1, 2, ..., 100 ms in a shuffled order: the nearest-rank percentiles are exact milliseconds.
FrameStats OneToHundred() {
    FrameStats stats;
    for (int i = 0; i < 100; ++i) {
        // 37 and 100 share no factor, so i * 37 % 100 visits each of 0 to 99 once: the frames run
        // 1, 38, 75, 12 ms and so on.
        stats.AddFrame(((i * 37) % 100 + 1) * MS);
    }
    return stats;
}

TEST(FrameStatsTest, PercentilesAreNearestRankWithinOneBin) {
    const FrameStats stats = OneToHundred();
    // With 100 frames the rank equals the millisecond value: p = 0.95 picks the 95th shortest, 95
    // ms. p = 0 still has to give the first frame rather than a rank of zero.
    const struct {
        double p, expectedMs;
    } cases[] = {{0.0, 1}, {0.01, 1}, {0.5, 50}, {0.95, 95}, {0.99, 99}, {1.0, 100}};
    for (const auto& c : cases) {
        EXPECT_NEAR(stats.Percentile(c.p), c.expectedMs * MS, FrameStats::BIN_SECONDS)
            << "p=" << c.p;
    }
    EXPECT_EQ(stats.FrameCount(), 100);
    EXPECT_DOUBLE_EQ(stats.Worst(), 100 * MS);
}

TEST(FrameStatsTest, FramesPastTheHistogramReadAsTheWorst) {
    FrameStats stats;
    for (int i = 0; i < 98; ++i) {
        stats.AddFrame(16 * MS);
    }
    stats.AddFrame(1.5);  // level loads on a busy machine
    stats.AddFrame(3);
    EXPECT_NEAR(stats.Percentile(0.5), 16 * MS, FrameStats::BIN_SECONDS);
    // Rank 99 of 100 is the 1.5 s frame, yet the answer is 3 s: past its last bin the histogram
    // cannot tell frames apart, so the worst time stands in for them.
    EXPECT_DOUBLE_EQ(stats.Percentile(0.99), 3);
    EXPECT_DOUBLE_EQ(stats.Worst(), 3);
}

TEST(FrameStatsTest, EmptyAndNegativeRunsStayFinite) {
    FrameStats empty;
    // With no frames both the count and the summed time are zero; the result must be 0, not a
    // division by zero.
    EXPECT_EQ(empty.Percentile(0.5), 0);
    EXPECT_EQ(empty.Share(Phase::Update), 0);
    FrameStats clockStep;
    clockStep.AddFrame(-0.002);  // a clock that stepped back counts as an instant frame
    EXPECT_EQ(clockStep.Percentile(1), 0);
}

TEST(FrameStatsTest, PhasesAreSharesOfTheSummedFrameTime) {
    FrameStats stats;
    for (int i = 0; i < 4; ++i) {
        stats.AddFrame(10 * MS,
                       {.scene = {}, .update = 2 * MS, .render = 7 * MS, .shadow = 1 * MS});
    }
    EXPECT_DOUBLE_EQ(stats.Share(Phase::Update), 0.2);
    EXPECT_DOUBLE_EQ(stats.Share(Phase::Render), 0.7);
    EXPECT_DOUBLE_EQ(stats.Share(Phase::ShadowPass), 0.1);
    // The shadow pass is part of rendering, so 20% and 70% are not joined by a further 10%. Of
    // four equally slow frames the first three are listed, so a tie keeps the earlier frame. The
    // argument is in kilobytes: 2048 prints as 2.0 MB.
    EXPECT_EQ(stats.Report(2048),
              "frames 4: median 10.00 ms, p95 10.00 ms, p99 10.00 ms, worst 10.00 ms\n"
              "time in update 20%, rendering 70% (shadow pass 10%)\n"
              "slow frame 10.00 ms: frame 0 at 0.0 s, scene -, level 0; update 2.00 ms, render "
              "7.00 ms (shadow 1.00 ms), 0 draws, 0 triangles, 0 programs built, 0 textures "
              "uploaded (0.0 MB)\n"
              "slow frame 10.00 ms: frame 1 at 0.0 s, scene -, level 0; update 2.00 ms, render "
              "7.00 ms (shadow 1.00 ms), 0 draws, 0 triangles, 0 programs built, 0 textures "
              "uploaded (0.0 MB)\n"
              "slow frame 10.00 ms: frame 2 at 0.0 s, scene -, level 0; update 2.00 ms, render "
              "7.00 ms (shadow 1.00 ms), 0 draws, 0 triangles, 0 programs built, 0 textures "
              "uploaded (0.0 MB)\n"
              "peak resident memory 2.0 MB\n");
}

TEST(FrameStatsTest, TheSlowestFramesKeepWhereTheyHappened) {
    FrameStats stats;
    const struct {
        double ms;
        const char* scene;
        int level;
    } frames[] = {{16, "Home", 1},   {120, "Gameplay", 3}, {17, "Gameplay", 3},
                  {90, "Result", 3}, {200, "Shop", 4},     {95, "ChestRoom", 4}};
    for (const auto& f : frames) {
        Engine::FrameNote note;
        const std::string scene = f.scene;  // gone before the report
        note.scene = scene;
        note.level = f.level;
        note.programsBuilt = f.level;
        stats.AddFrame(f.ms * MS, note);
    }
    // Slowest first, and only three are kept, so the 90 ms frame drops out. A frame's time is the
    // sum of those before it: frame 4 starts at 16 + 120 + 17 + 90 = 243 ms.
    const struct {
        double ms;
        int frame;
        double at;
        const char* scene;
        int level;
    } slowest[] = {
        {200, 4, 0.243, "Shop", 4}, {120, 1, 0.016, "Gameplay", 3}, {95, 5, 0.443, "ChestRoom", 4}};
    ASSERT_EQ(stats.Slowest().size(), std::size(slowest));
    for (size_t i = 0; i < std::size(slowest); ++i) {
        const FrameStats::Slow& s = stats.Slowest()[i];
        EXPECT_DOUBLE_EQ(s.seconds, slowest[i].ms * MS) << i;
        EXPECT_EQ(s.frame, slowest[i].frame) << i;
        EXPECT_NEAR(s.at, slowest[i].at, 1e-9) << i;
        // The name is read from the record's own buffer, since the string given to AddFrame died
        // with its loop pass.
        EXPECT_STREQ(s.scene.data(), slowest[i].scene) << i;
        EXPECT_EQ(s.note.level, slowest[i].level) << i;
        EXPECT_EQ(s.note.programsBuilt, slowest[i].level) << i;
    }
    EXPECT_NE(stats.Report(0).find("slow frame 200.00 ms: frame 4 at 0.2 s, scene Shop, level 4;"),
              std::string::npos);
}

TEST(FrameStatsTest, StartUpFramesAreCountedApartFromPlay) {
    FrameStats stats;
    Engine::FrameNote startUp;
    startUp.startUp = true;
    startUp.render = 35 * MS;
    for (double ms : {200.0, 90.0, 40.0}) {
        stats.AddFrame(ms * MS, startUp);
    }
    for (int i = 0; i < 100; ++i) {
        stats.AddFrame(10 * MS);
    }
    Engine::FrameNote shop;
    shop.scene = "Shop";
    stats.AddFrame(30 * MS, shop);

    EXPECT_EQ(stats.FrameCount(), 101);
    EXPECT_EQ(stats.StartUpFrameCount(), 3);
    EXPECT_DOUBLE_EQ(stats.Worst(), 30 * MS);
    // Rank 100 of the 101 play frames is still a 10 ms one; the single 30 ms frame is rank 101.
    EXPECT_NEAR(stats.Percentile(0.99), 10 * MS, FrameStats::BIN_SECONDS);
    EXPECT_EQ(stats.Share(Phase::Render), 0);  // nor is their rendering the game's
    // Play frames keep their place in the whole run.
    ASSERT_FALSE(stats.Slowest().empty());
    // Three start-up and 100 play frames come first, hence index 103, starting at 0.33 + 1.00 =
    // 1.33 s.
    EXPECT_EQ(stats.Slowest().front().frame, 103);
    EXPECT_NEAR(stats.Slowest().front().at, 1.33, 1e-9);
    const std::string report = stats.Report(0);
    EXPECT_NE(report.find("start-up behind the splash: 3 frames, 330.00 ms, the longest 200.00 ms"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("worst 30.00 ms"), std::string::npos) << report;
}

TEST(FrameStatsTest, ALongSceneNameIsCutNotOverrun) {
    FrameStats stats;
    const std::string name(200, 'x');
    stats.AddFrame(MS, {.scene = name});
    // One place of the buffer is kept for the terminating zero, without which building this string
    // would read past the end.
    EXPECT_EQ(std::string(stats.Slowest()[0].scene.data()),
              name.substr(0, stats.Slowest()[0].scene.size() - 1));
}

TEST(FrameStatsTest, RecordingAllocatesNothing) {
    FrameStats stats;
    const std::string scene = "Gameplay, a scene with a long name past any small buffer";
    // Made after the long name, whose own heap memory must not be counted.
    TestSupport::AllocationCounter counter;
    for (int i = 0; i < 100000; ++i) {
        stats.AddFrame((i % 300) * MS, {.scene = scene, .level = i, .render = MS});
    }
    EXPECT_EQ(counter.Count(), 0u);
}

TEST(FrameStatsTest, PeakResidentMemoryIsReadFromTheSystem) {
    EXPECT_GT(FrameStats::PeakResidentKilobytes(), 1024);  // this test process alone is > 1 MB
}

}  // namespace
