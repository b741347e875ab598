/*
 * Runs the promo manager through whole runs: it takes a game list from the resources, the cache or
 * a download, searches it for a game whose video is at hand or can be fetched, then prepares,
 * plays and rotates. Tests lay out the cache folder and the stored list version first, call Init,
 * and step frames until the search ends, because finished downloads are handed over while
 * stepping. Request counts on the loopback server show what was fetched, and files on disk show
 * what was kept. The last tests check the list parser and its file name rule alone.
 */
#include "game/services/MiniXPromoManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Device.h"
#include "engine/video/VideoPlayer.h"
#include "game/data/Config.h"
#include "game/data/PlayerSettings.h"
#include "game/services/MiniXPromoList.h"
#include "tests/game/data/DataFixture.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

namespace fs = std::filesystem;
using Orvo::MiniXPromoList;
using Orvo::MiniXPromoManager;
using RotateState = MiniXPromoManager::RotateState;
using VideoState = MiniXPromoManager::VideoState;
using TestSupport::LoopbackResponse;
using namespace std::chrono_literals;

// Real video bytes, for tests that go on to prepare the file. The clip is 64 pixels wide and the
// shipped ones 292, so the player's width tells which was opened.
std::string TinyClip() {
    return *Engine::ReadFile(std::string(FROSTING_SOURCE_DIR) + "/tests/fixtures/video/tiny.mp4");
}

/// A phone with some apps installed.
class AppsDevice : public Engine::Device {
public:
    // The transparent comparator lets IsAppInstalled look up a string_view without building a
    // string.
    std::set<std::string, std::less<>> installed;

    void Vibrate(int, int) override {}
    void VibrateDefault() override {}
    void ShowToast(std::string_view) override {}
    bool OpenURL(std::string_view) override { return true; }
    void Quit() override {}
    std::string GetLanguage() override { return "English"; }
    std::string GetDeviceId() override { return "device"; }
    bool IsAppInstalled(std::string_view package) override { return installed.contains(package); }
};

/// One item of a list document; a downloaded video unless `url` is empty.
struct Game {
    std::string id;
    std::string url;
    int version = 1;
    // Built from `id`, which is declared earlier and so already set: "a" gives "a.mp4". Tests that
    // leave `url` empty pass a shipped clip's name here instead, such as "DonutDrop".
    std::string file = id + ".mp4";
};

std::string ListOf(const std::vector<Game>& games) {
    nlohmann::json items = nlohmann::json::array();
    for (const Game& g : games) {
        // The package name follows from the id, so a test marks game "a" as installed with
        // "com.example.a".
        items.push_back({{"id", g.id},
                         {"packageName", "com.example." + g.id},
                         {"storeUrl", "https://example.com/" + g.id},
                         {"file", g.file},
                         {"videoUrl", g.url},
                         {"title", "Title " + g.id},
                         {"incentiveText", "Play " + g.id},
                         {"version", g.version}});
    }
    return nlohmann::json{{"items", items}}.dump();
}

LoopbackResponse Ok(std::string body) {
    LoopbackResponse r;
    r.body = std::move(body);
    return r;
}

/// The manager over a private data folder with the feature enabled, a loopback server for
/// its downloads and a device whose installed apps the test chooses.
class MiniXPromoTest : public TestSupport::DataFixture {
protected:
    MiniXPromoTest() {
        auto apps = std::make_unique<AppsDevice>();
        // The pointer is kept before ownership moves to Device, so a test can still change the
        // installed apps.
        device = apps.get();
        Engine::Device::Set(std::move(apps));
        // 0 switches the feature on, where -1 switches it off. Restart has to set it again for its
        // new run.
        Orvo::Config::Instance()->SetMiniXPromoStartHour(0);
        manager = MiniXPromoManager::Instance();
        manager->listTimeoutSeconds = 5;
        manager->videoTimeoutSeconds = 5;
        // Tests write cached files before Init, so the folder must exist by then.
        fs::create_directories(MiniXPromoManager::Folder());
    }

    static fs::path Cached(const std::string& name) { return MiniXPromoManager::Folder() / name; }
    // A cached list is two things kept apart, the file and its version in the player settings; a
    // test needs both for the manager to take the list up.
    static void CacheList(const std::string& text, int version) {
        ASSERT_TRUE(Engine::AtomicFile::Write(Cached("Config.json"), text));
        Orvo::PlayerSettings::Get().SetInt(MiniXPromoManager::CONFIG_VERSION_KEY, version);
    }
    // The version is text rather than a number so that a test can store one that does not parse.
    static void CacheVideo(const std::string& file, const std::string& version,
                           const std::string& bytes = TinyClip()) {
        ASSERT_TRUE(Engine::AtomicFile::Write(Cached(file), bytes));
        ASSERT_TRUE(Engine::AtomicFile::Write(Cached(file + ".version"), version));
    }
    static int StoredVersion() {
        // -1 means that no version was ever stored, which tells it from a stored 0.
        return Orvo::PlayerSettings::Get().GetInt(MiniXPromoManager::CONFIG_VERSION_KEY, -1);
    }

    /// Steps frames (handing over finished downloads) until `done` holds or 20 s passed.
    template <class Pred>
    bool StepUntil(Pred done) {
        // Real time rather than game time, since the downloads take real time. The 20 s leave room
        // for several downloads to run into their 5 s limit one after another.
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(2ms);
            StepAndDrain();
        }
        return done();
    }
    // True once the search is over, whether or not it found a game, so callers go on to check
    // Showable.
    bool SearchEnds() {
        return StepUntil([this] { return manager->GetRotateState() != RotateState::Finding; });
    }
    /// The id of the game to show next ("" for none).
    std::string Showable() const {
        const Orvo::MiniXPromoItem* item = manager->ShowableOne();
        return item ? item->id : "";
    }
    void Restart() {
        // A new run: a fresh manager over the same data folder and settings.
        runtime.DestroyImmediate(manager->GetGameObject());
        NewRun();
        Orvo::Config::Instance()->SetMiniXPromoStartHour(0);
        manager = MiniXPromoManager::Instance();
        // The list timeout is not set here and is back at the manager's own default; a test that
        // depends on it sets it after Restart.
        manager->videoTimeoutSeconds = 5;
    }

    TestSupport::LoopbackHttpServer server;
    AppsDevice* device = nullptr;
    MiniXPromoManager* manager = nullptr;
};

TEST_F(MiniXPromoTest, NoAddressAndTheDefaultVersionLoadTheShippedList) {
    manager->Init("", 0);
    ASSERT_TRUE(manager->Available());
    EXPECT_EQ(manager->List()->items.size(), 3u);
    EXPECT_EQ(Showable(), "sprinkletown");
    EXPECT_EQ(manager->List()->items[0].FilePath, "XPromo/Mini/SprinkleTown");
    // Using the shipped list stores no version.
    EXPECT_EQ(StoredVersion(), -1);

    manager->PrepareVideo();
    EXPECT_TRUE(manager->VideoPrepared());
    EXPECT_EQ(manager->ShowingOne()->id, "sprinkletown");
    EXPECT_EQ(manager->Player()->GetWidth(), 292);
}

TEST_F(MiniXPromoTest, TheFeatureSwitchedOffShowsNothing) {
    manager->Init("", 0);
    // Switched off after Init has loaded a list, so the null below comes from the switch and not
    // from a lack of games.
    Orvo::Config::Instance()->SetMiniXPromoStartHour(-1);
    EXPECT_EQ(manager->ShowableOne(), nullptr);
    manager->PrepareVideo();
    EXPECT_EQ(manager->GetVideoState(), VideoState::None);
}

TEST_F(MiniXPromoTest, ACachedListOfTheSameVersionIsReadWithoutADownload) {
    // The server's list has another id than the cached one, so a needless download would show in
    // the game as well as in the request count.
    server.Route("/list", Ok(ListOf({{"remote", ""}})));
    CacheList(ListOf({{"cached", "", 1, "DonutDrop"}}), 5);
    manager->Init(server.Url("/list"), 5);
    StepAndDrain(5);
    EXPECT_EQ(server.RequestCount(), 0);
    EXPECT_EQ(Showable(), "cached");
}

TEST_F(MiniXPromoTest, ACachedListAtOrBelowTheShippedVersionIsIgnored) {
    // Version 2 is passed over here, while lists cached as 3 are used in the tests below; that
    // places the shipped list's version at 2.
    CacheList(ListOf({{"cached", "", 1, "DonutDrop"}}), 2);
    manager->Init("", 0);
    EXPECT_EQ(Showable(), "sprinkletown");
}

TEST_F(MiniXPromoTest, AnInstalledAppIsSkippedUnlessItsVideoIsCached) {
    server.Route("/a.mp4", Ok(TinyClip()));
    // /b.mp4 has no route, so "b" can be shown from the cache alone. Its cached version "1"
    // matches the item's default version.
    CacheList(ListOf({{"a", server.Url("/a.mp4")}, {"b", server.Url("/b.mp4")}}), 3);
    CacheVideo("b.mp4", "1");
    device->installed = {"com.example.a", "com.example.b"};
    manager->Init("", 0);
    ASSERT_TRUE(SearchEnds());
    EXPECT_EQ(Showable(), "b");
    EXPECT_EQ(server.RequestCount(), 0) << "an installed app's video is not fetched";
}

TEST_F(MiniXPromoTest, AVideoOlderThanTheListsVersionIsFetchedAgain) {
    // The extra bytes make the download differ from the cached clip, so the file comparison proves
    // it was replaced.
    const std::string fresh = TinyClip() + "v4";
    server.Route("/a.mp4", Ok(fresh));
    // The 4 is the version of the video and the 3 that of the list; they are compared with
    // different stored values.
    CacheList(ListOf({{"a", server.Url("/a.mp4"), 4}}), 3);
    CacheVideo("a.mp4", "3");
    manager->Init("", 0);
    // The old video is not offered while its replacement is on the way.
    EXPECT_EQ(manager->GetRotateState(), RotateState::Finding);
    ASSERT_TRUE(SearchEnds());
    EXPECT_EQ(Showable(), "a");
    EXPECT_EQ(server.RequestCount(), 1);
    EXPECT_EQ(Engine::ReadFile(Cached("a.mp4")), fresh);
    EXPECT_EQ(Engine::ReadFile(Cached("a.mp4.version")), "4");
}

TEST_F(MiniXPromoTest, ADamagedVersionFileOnlyCostsTheVideoAgain) {
    server.Route("/a.mp4", Ok(TinyClip()));
    CacheList(ListOf({{"a", server.Url("/a.mp4")}}), 3);
    CacheVideo("a.mp4", "one");
    Engine::LogCapture log;
    manager->Init("", 0);
    ASSERT_TRUE(SearchEnds());
    EXPECT_EQ(log.Count("a.mp4.version: not a version number"), 1);
    EXPECT_EQ(Showable(), "a");
    EXPECT_EQ(Engine::ReadFile(Cached("a.mp4.version")), "1");
}

TEST_F(MiniXPromoTest, ThreeUnavailableGamesShowNothingAndTheNextRotationStartsOver) {
    // None of the three addresses has a route yet, so each game costs one failed request and the
    // search ends at state None.
    CacheList(ListOf({{"a", server.Url("/a")}, {"b", server.Url("/b")}, {"c", server.Url("/c")}}),
              3);
    manager->Init("", 0);
    ASSERT_TRUE(SearchEnds());
    EXPECT_EQ(Showable(), "");
    EXPECT_EQ(manager->GetRotateState(), RotateState::None);
    EXPECT_EQ(server.RequestCount(), 3);
    for (const char* file : {"a.mp4", "a.mp4.version", "a.mp4.part"}) {
        EXPECT_FALSE(fs::exists(Cached(file))) << file;
    }

    // Now just the first game can be fetched. The fourth request is for "a" again, so the failure
    // before did not rule it out for this run.
    server.Route("/a", Ok(TinyClip()));
    manager->Rotate();
    ASSERT_TRUE(SearchEnds());
    EXPECT_EQ(Showable(), "a") << "the search starts again from the first game";
    EXPECT_EQ(server.RequestCount(), 4);
}

TEST_F(MiniXPromoTest, AStartRemovesThePartFilesKilledDownloadsLeft) {
    CacheList(ListOf({{"kept", server.Url("/kept.mp4")}}), 3);
    CacheVideo("kept.mp4", "1");
    // One belongs to a game on the list, one to a video the list does not name, and one has no
    // video name in it at all.
    const std::vector<std::string> parts = {"kept.mp4.part", "dropped.mp4.part", "old.part"};
    for (const std::string& part : parts) {
        ASSERT_TRUE(Engine::AtomicFile::Write(Cached(part), "half a video"));
    }
    Engine::LogCapture log;
    manager->Init("", 0);
    // No frame is stepped between Init and this check, so the removal has to happen inside Init.
    for (const std::string& part : parts) {
        EXPECT_FALSE(fs::exists(Cached(part))) << part;
    }
    EXPECT_EQ(log.Count("left by an interrupted download"), 3);
    EXPECT_TRUE(fs::exists(Cached("kept.mp4")));
    EXPECT_TRUE(fs::exists(Cached("Config.json")));
    ASSERT_TRUE(SearchEnds());
    EXPECT_EQ(Showable(), "kept");
    // kept.mp4 and its version file outlived the clean-up, so there was no reason to fetch the
    // video.
    EXPECT_EQ(server.RequestCount(), 0);
}

TEST_F(MiniXPromoTest, TheSearchDoesNotWrapPastTheEndOfTheList) {
    CacheList(
        ListOf({{"a", "", 1, "DonutDrop"}, {"b", "", 1, "SprinkleTown"}, {"c", server.Url("/c")}}),
        3);
    manager->Init("", 0);
    const struct {
        const char* showable;
        int requests;
    } rotations[] = {{"a", 0}, {"b", 0}, {"", 1}, {"a", 1}, {"b", 1}};
    for (const auto& expected : rotations) {
        SCOPED_TRACE(expected.showable);
        ASSERT_TRUE(SearchEnds());
        EXPECT_EQ(Showable(), expected.showable);
        EXPECT_EQ(server.RequestCount(), expected.requests);
        manager->Rotate();
    }
}

TEST_F(MiniXPromoTest, ANewerListIsDownloadedCachedAndItsVideoKeptForTheNextRun) {
    const std::string list = ListOf({{"fresh", server.Url("/fresh.mp4")}});
    server.Route("/list", Ok(list));
    server.Route("/fresh.mp4", Ok(TinyClip()));
    manager->Init(server.Url("/list"), 3);
    // Covers two downloads in a row, the list and then the video it names, which are the two
    // requests counted below.
    ASSERT_TRUE(StepUntil([this] { return Showable() == "fresh"; }));
    EXPECT_EQ(Engine::ReadFile(Cached("Config.json")), list);
    EXPECT_EQ(StoredVersion(), 3);
    EXPECT_EQ(Engine::ReadFile(Cached("fresh.mp4")), TinyClip());
    EXPECT_EQ(server.RequestCount(), 2);

    // The list is asked for with the version just stored, so this run has to live off the files of
    // the last one.
    Restart();
    manager->Init(server.Url("/list"), 3);
    StepAndDrain(5);
    EXPECT_EQ(Showable(), "fresh");
    EXPECT_EQ(server.RequestCount(), 2) << "neither the list nor the video is fetched again";
    manager->PrepareVideo();
    EXPECT_TRUE(manager->VideoPrepared());
    EXPECT_EQ(manager->Player()->GetWidth(), 64);
}

TEST_F(MiniXPromoTest, AListThatCannotBeFetchedOrReadLeavesTheListThePlayerHas) {
    LoopbackResponse silent = Ok(ListOf({{"late", ""}}));
    // Far longer than the 0.5 s timeout set below. The check that less than 10 s passed shows that
    // the timeout ended the wait and not the late answer.
    silent.delay = 30s;
    server.Route("/silent", silent);
    server.Route("/garbage", Ok("<html>not a list</html>"));
    server.Route("/no-items", Ok(R"({"items": {}})"));
    // In order: no such route, no answer in time, a body that is not JSON, and JSON whose "items"
    // is not a list.
    const char* paths[] = {"/missing", "/silent", "/garbage", "/no-items"};
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        Restart();
        manager->listTimeoutSeconds = 0.5;
        Engine::LogCapture log;
        const auto start = std::chrono::steady_clock::now();
        manager->Init(server.Url(path), 7);
        ASSERT_TRUE(StepUntil([this] { return manager->Available(); }));
        EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
        EXPECT_EQ(Showable(), "sprinkletown") << "the shipped list";
        // Version 7 must not be stored for a list that never arrived, or the settings would vouch
        // for a file that is not there.
        EXPECT_EQ(StoredVersion(), -1);
        EXPECT_FALSE(fs::exists(Cached("Config.json")));
        EXPECT_GE(log.Count("XPROMO: "), 1);
    }
}

TEST_F(MiniXPromoTest, AVideoCutHalfWayOrRefusedLeavesNoFileThatLooksComplete) {
    const std::string clip = TinyClip();
    LoopbackResponse cut = Ok(clip);
    cut.cutAfter = clip.size() / 2;
    server.Route("/cut.mp4", cut);
    // One byte over the limit, the smallest body that must be refused.
    server.Route("/big.mp4", Ok(std::string(MiniXPromoManager::MAX_VIDEO_BYTES + 1, 'x')));
    CacheList(ListOf({{"cut", server.Url("/cut.mp4")},
                      {"big", server.Url("/big.mp4")},
                      {"gone", server.Url("/gone.mp4")},
                      {"last", "", 1, "DonutDrop"}}),
              3);
    manager->Init("", 0);
    ASSERT_TRUE(SearchEnds());
    EXPECT_EQ(Showable(), "last");
    EXPECT_EQ(server.RequestCount(), 3);
    for (const char* name : {"cut.mp4", "big.mp4", "gone.mp4"}) {
        // The finished name, its version file and the partial download must each be gone; a
        // leftover video with a version could pass for a cached one later.
        for (const char* tail : {"", ".version", ".part"}) {
            EXPECT_FALSE(fs::exists(Cached(std::string(name) + tail))) << name << tail;
        }
    }
}

TEST_F(MiniXPromoTest, ADownloadedListCannotReachOutsideItsFolder) {
    // One level above the cache folder, where the old list's "../keep.dat" points.
    ASSERT_TRUE(Engine::AtomicFile::Write(folder / "keep.dat", "precious"));
    // The old list names a player file, so the clean-up would delete it if it trusted names.
    CacheList(R"({"items": [{"id": "old", "file": "../keep.dat", "videoUrl": "http://x/",
                             "version": 1}]})",
              3);
    const std::string list = R"({"items": [
        {"id": "evil", "file": "../../save.dat", "videoUrl": ")" +
                             server.Url("/evil") + R"("},
        {"id": "abs", "file": "/tmp/x.mp4", "videoUrl": ")" +
                             server.Url("/evil") + R"("},
        {"id": "good", "file": "good.mp4", "videoUrl": ")" +
                             server.Url("/good") + R"("}]})";
    server.Route("/list", Ok(list));
    server.Route("/evil", Ok("overwritten"));
    server.Route("/good", Ok(TinyClip()));
    Engine::LogCapture log;
    manager->Init(server.Url("/list"), 4);
    // "good" is the last item, so by the time it can be shown the two refused names before it have
    // been dealt with.
    ASSERT_TRUE(StepUntil([this] { return Showable() == "good"; }));
    EXPECT_EQ(manager->List()->items.size(), 1u);
    EXPECT_EQ(log.Count("refused file name '../../save.dat'"), 1);
    EXPECT_EQ(log.Count("refused file name '/tmp/x.mp4'"), 1);
    EXPECT_EQ(Engine::ReadFile(folder / "keep.dat"), "precious");
    // Holds whether save.dat is absent or has other content; what counts is that the downloaded
    // bytes did not land in it.
    EXPECT_NE(Engine::ReadFile(folder / "save.dat"), "overwritten");
    EXPECT_FALSE(fs::exists(folder.Path().parent_path() / "save.dat"));
    EXPECT_EQ(server.RequestCount(), 2) << "the list and the good video only";
}

TEST_F(MiniXPromoTest, TheCleanUpDeletesOnlyVideosTheNewListDropped) {
    // Both videos are on disk before the new list arrives. The new list gives "kept" another
    // address with the same version, and its cached file still serves: /k has no route, yet the
    // game can be shown at the end.
    CacheList(ListOf({{"kept", "http://127.0.0.1:9/k"}, {"dropped", "http://127.0.0.1:9/d"}}), 3);
    CacheVideo("kept.mp4", "1");
    CacheVideo("dropped.mp4", "1");
    server.Route("/list", Ok(ListOf({{"kept", server.Url("/k")}})));
    manager->Init(server.Url("/list"), 4);
    ASSERT_TRUE(StepUntil([] { return StoredVersion() == 4; }));
    EXPECT_TRUE(fs::exists(Cached("kept.mp4")));
    EXPECT_TRUE(fs::exists(Cached("kept.mp4.version")));
    EXPECT_FALSE(fs::exists(Cached("dropped.mp4")));
    EXPECT_FALSE(fs::exists(Cached("dropped.mp4.version")));
    EXPECT_EQ(Showable(), "kept");
}

TEST_F(MiniXPromoTest, AVideoThatNeverPreparesGivesUpAfterTwoSeconds) {
    // The download itself succeeds, so the search accepts the game; the content is found to be no
    // video when the player opens it.
    server.Route("/junk.mp4", Ok("this is not a video at all"));
    CacheList(ListOf({{"junk", server.Url("/junk.mp4")}}), 3);
    manager->Init("", 0);
    ASSERT_TRUE(SearchEnds());
    ASSERT_EQ(Showable(), "junk");

    Engine::LogCapture log;
    manager->PrepareVideo();
    EXPECT_EQ(manager->GetVideoState(), VideoState::Preparing);
    EXPECT_EQ(log.Count("VIDEO: "), 1) << "one line from the player";
    Step(114);  // 1.9 s
    EXPECT_EQ(manager->ShowingOne()->id, "junk");
    int frames = 114;
    // The frame limit keeps the test from hanging if the manager never gives up.
    for (; manager->ShowingOne() && frames < 600; ++frames) {
        Step();
    }
    EXPECT_EQ(manager->ShowingOne(), nullptr);
    // Twenty checks 0.1 s apart, each at the first frame that is due.
    EXPECT_GE(frames, 120);
    // 0.1 s is 6 frames, so twenty checks take at least 120. If each comes one frame late they
    // take 20 * 7 = 140, and one more frame is allowed on top.
    EXPECT_LE(frames, 141);
    EXPECT_EQ(manager->GetRotateState(), RotateState::None);
    // The state stays at Preparing after giving up, and the PrepareVideo call below must not open
    // the file again: the count of player lines stays at 1 for another 200 frames.
    EXPECT_EQ(manager->GetVideoState(), VideoState::Preparing);
    EXPECT_EQ(log.Count("did not prepare within 2 s"), 1);

    manager->PrepareVideo();  // nothing more this run
    Step(200);
    EXPECT_EQ(log.Count("VIDEO: "), 1);
}

TEST_F(MiniXPromoTest, PlayAndStopMoveOnToTheNextGame) {
    manager->Init("", 0);
    manager->PrepareVideo();
    manager->PlayVideo();
    Engine::VideoPlayer* player = manager->Player();
    EXPECT_TRUE(player->isPlaying());
    Step(30);
    manager->StopVideo();
    EXPECT_FALSE(player->isPlaying());
    // StopVideo has already rotated, so the next game can be shown without a call to Rotate.
    EXPECT_EQ(Showable(), "donutdrop");
    EXPECT_EQ(manager->ShowingOne()->id, "sprinkletown") << "until the next one is prepared";
    manager->PrepareVideo();
    EXPECT_EQ(manager->ShowingOne()->id, "donutdrop");
}

TEST(MiniXPromoList, FileNamesStayPlainNamesInTheirFolder) {
    // Besides path parts, names the manager uses itself are refused: Config.json is the cached
    // list, and .version and .part mark the files kept beside a video.
    const struct {
        const char* name;
        bool safe;
    } cases[] = {{"SprinkleTown", true}, {"video-2.mp4", true},
                 {"a b.mp4", true},      {"", false},
                 {"../save.dat", false}, {"..", false},
                 {"a/b.mp4", false},     {"a\\b.mp4", false},
                 {"/etc/passwd", false}, {"C:x.mp4", false},
                 {"Config.json", false}, {"x.mp4.version", false},
                 {"x.mp4.part", false},  {".", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(MiniXPromoList::IsSafeFileName(c.name), c.safe) << c.name;
    }
    // The length is given because a view built from the literal alone would stop at the zero byte
    // and see just "a".
    EXPECT_FALSE(MiniXPromoList::IsSafeFileName(std::string_view("a\0b", 3)));
}

TEST(MiniXPromoList, ItemsOfTheWrongShapeAreSkippedAndTheRestKept) {
    Engine::LogCapture log;
    // Four entries go: the bare 7, the numeric id, the version too large for a 32-bit int, and the
    // one with no file. Null counts as absent, so "nulls" stays and, having no video address, is
    // taken as embedded.
    const auto list = MiniXPromoList::Parse(R"({"items": [
        {"id": "ok", "file": "a", "version": 3},
        7,
        {"id": 5, "file": "b"},
        {"id": "big", "file": "c", "version": 99999999999},
        {"id": "nofile"},
        {"id": "nulls", "file": "d", "videoUrl": null, "version": null}]})");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->items.size(), 2u);
    EXPECT_EQ(list->items[0].id, "ok");
    EXPECT_EQ(list->items[0].version, 3);
    EXPECT_TRUE(list->items[1].Embbeded());
    EXPECT_EQ(log.Count("skipped"), 4);
    for (const char* text : {"", "[]", "{}", R"({"items": 3})", "{\"items\": [", "null"}) {
        EXPECT_FALSE(MiniXPromoList::Parse(text)) << text;
    }
    // An empty list is still a list, unlike the texts above, which give no result.
    EXPECT_TRUE(MiniXPromoList::Parse(R"({"items": []})"));
}

}  // namespace
