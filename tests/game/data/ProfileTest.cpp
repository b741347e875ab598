/*
 * Takes the player record through its life: made on a first start, loaded and mended from an
 * encrypted save file, changed by setters and written back in a frame step. A test puts its file
 * in place before the first call to Instance, which loads it, and then looks at the profile or
 * decodes the file again. A change marks a save as pending, so a step has to run before the file
 * shows it. NewRun lets one test go through several starts.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <any>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DesktopDevice.h"
#include "game/data/Profile.h"
#include "game/data/SaveFileCodec.h"
#include "game/frame/EventManager.h"
#include "tests/game/data/DataFixture.h"

namespace {

using Orvo::Profile;
using Orvo::SaveFileCodec;
using Orvo::UserData;

// Binary mode keeps the bytes as they are, so two files can be compared exactly. A file that
// cannot be opened gives an empty string, not an error.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ProfileTest : public TestSupport::DataFixture {
protected:
    // A failed ASSERT leaves only this helper; the test that called it runs on.
    void WriteSave(std::string_view text) {
        ASSERT_TRUE(Engine::AtomicFile::Write(Profile::SavePath(), text));
    }
    // Encodes with the pass phrase of the current run, so that the profile can decrypt the file
    // and the outcome depends on the JSON alone.
    void WriteRecord(std::string_view json) {
        const Orvo::SaveCodecResult file = SaveFileCodec::Encode(json, SaveFileCodec::Passphrase());
        ASSERT_TRUE(file.ok) << file.error;
        WriteSave(file.text);
    }
    /// The record the save file holds now.
    std::optional<UserData> SavedRecord() const {
        // The result is empty when the file does not decode and also when FromJson refuses the
        // text. A missing file ends the same way, since it reads as empty text and that does not
        // decode.
        const Orvo::SaveCodecResult plain =
            SaveFileCodec::Decode(ReadText(Profile::SavePath()), SaveFileCodec::Passphrase());
        return plain.ok ? UserData::FromJson(plain.text) : std::nullopt;
    }
};

// Counts the events of one type that reach a subscriber.
class EventCounter : public Engine::Component {
public:
    int count = 0;
    void OnEvent(const std::any&) { ++count; }
};

TEST_F(ProfileTest, FirstStartMakesTheFirstRunRecordAndWritesItInTheFirstFrame) {
    // Taken before Instance makes the record, so that FirstOpenTime has to fall between two
    // readings of the same clock.
    const Orvo::LocalTime before = UserData::Now();
    Profile* profile = Profile::Instance();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->Level(), 1);
    EXPECT_EQ(profile->CoinAmount(), 0);
    EXPECT_EQ(profile->KeyAmount(), 0);
    EXPECT_EQ(profile->BuyCount(), 0);
    EXPECT_EQ(profile->CharacterSkinName(), "Default");
    EXPECT_EQ(profile->CharacterSkin(), 0u);
    EXPECT_EQ(profile->CharacterSkinAmount(), 1);
    EXPECT_TRUE(profile->OwnedBoxes().empty());
    EXPECT_GE(profile->FirstOpenTime(), before);
    EXPECT_LE(profile->FirstOpenTime(), UserData::Now());
    // Making the record leaves the disk alone; the step below does the write.
    EXPECT_FALSE(std::filesystem::exists(Profile::SavePath()));

    Step();
    const std::optional<UserData> saved = SavedRecord();
    ASSERT_TRUE(saved);
    // Comparing whole records also checks that the first-open time survives the way through JSON
    // and back.
    EXPECT_EQ(*saved, profile->Data());
    EXPECT_FALSE(profile->IsSavePending());
}

TEST_F(ProfileTest, ADamagedSaveFileLoadsAsAFirstStartAndIsReplaced) {
    // The JSON is good and only the pass phrase differs, so the failure comes from the key.
    const std::string wrongKey = SaveFileCodec::Encode(R"({"level":9})", "Other123").text;
    const std::string notJson =
        SaveFileCodec::Encode("level nine", SaveFileCodec::Passphrase()).text;
    const std::string nullRecord = SaveFileCodec::Encode("null", SaveFileCodec::Passphrase()).text;
    // This one decrypts and parses, but the level is text where a number belongs.
    const std::string wrongType =
        SaveFileCodec::Encode(R"({"level":"nine"})", SaveFileCodec::Passphrase()).text;
    // The texts fail at successive stages: length, Base64, decryption, then the record itself. The
    // wrongKey file has 128 characters for 96 bytes: 64 of salt and vector and one 32-byte block.
    // Cut to 120 characters it holds 90 bytes, which leaves a broken block of 26; cut to 121 it
    // ends inside a Base64 group.
    const struct {
        std::string text;
        const char* what;
    } cases[] = {
        {"", "truncated"},
        {"this is not base64!", "not Base64"},
        {"QUJD", "truncated"},  // three bytes: too few for salt and vector
        {std::string(128, 'A'), "wrong pass phrase or damaged"},  // 96 zero bytes
        {wrongKey.substr(0, 120), "truncated"},
        {wrongKey.substr(0, 121), "truncated"},
        {wrongKey, "wrong pass phrase or damaged"},
        {notJson, "not a save record"},
        {nullRecord, "not a save record"},
        {wrongType, "not a save record"},
    };
    // A multiset counts copies, so a damaged file kept twice would not compare equal. It also
    // makes the order of the directory listing irrelevant.
    std::multiset<std::string> kept;
    for (const auto& c : cases) {
        NewRun();
        WriteSave(c.text);
        // The capture has to start before Instance, because the load that writes these messages
        // runs inside that call.
        Engine::LogCapture log;
        Profile* profile = Profile::Instance();
        ASSERT_NE(profile, nullptr);
        EXPECT_EQ(profile->Level(), 1) << c.text;
        EXPECT_EQ(profile->CharacterSkinName(), "Default") << c.text;
        EXPECT_EQ(log.Count(fmt::format("save.dat: {}", c.what)), 1) << c.text;
        EXPECT_EQ(log.Count("the old file is kept as save.dat.damaged-"), 1) << c.text;
        Step();
        const std::optional<UserData> saved = SavedRecord();
        ASSERT_TRUE(saved) << c.text;
        EXPECT_EQ(saved->level, 1);
        kept.insert(c.text);
        // The old profile's object leaves the runtime before the next case makes another.
        Engine::Destroy(profile->GetGameObject());
        Step();
    }
    // Every unreadable file is kept beside the new one, none over an earlier one, though
    // they all fell in the same second or two.
    std::multiset<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        if (entry.path().filename().string().starts_with("save.dat.damaged-")) {
            found.insert(ReadText(entry.path()));
        }
    }
    EXPECT_EQ(found, kept);
}

TEST_F(ProfileTest, TwoSavesOfOneRecordDifferButLoadEqual) {
    Profile* profile = Profile::Instance();
    profile->SetCoinAmount(40);
    Step();
    const std::string first = ReadText(Profile::SavePath());
    // Nothing has changed since the first write, so it takes RequestSave to bring about the
    // second.
    profile->RequestSave();
    Step();
    const std::string second = ReadText(Profile::SavePath());
    // Each encoding draws a new salt and vector, so equal records give different files and have to
    // be decoded before they are compared.
    EXPECT_NE(first, second);
    const auto a = SaveFileCodec::Decode(first, SaveFileCodec::Passphrase());
    const auto b = SaveFileCodec::Decode(second, SaveFileCodec::Passphrase());
    ASSERT_TRUE(a.ok && b.ok);
    EXPECT_EQ(UserData::FromJson(a.text), UserData::FromJson(b.text));
}

TEST_F(ProfileTest, ReadsTheReferenceSaveFile) {
    WriteSave(ReadText(std::string(FROSTING_FIXTURES_DIR) + "/savefile/example.dat"));
    Profile* profile = Profile::Instance();
    EXPECT_EQ(profile->CoinAmount(), 1250);
    EXPECT_EQ(profile->Level(), 14);
    EXPECT_EQ(profile->RWLevel(), 12);
    EXPECT_EQ(UserData::FormatTime(profile->FirstOpenTime()), "2026-11-30T09:15:42");
    EXPECT_EQ(profile->CharacterSkinName(), "Glitter");
    // The index is the position in the shop's list, not in the list of owned skins: Default is 0,
    // Glitter 1 and Candy 2.
    EXPECT_EQ(profile->CharacterSkin(), 1u);
    EXPECT_EQ(profile->CharacterSkinAmount(), 2);
    ASSERT_EQ(profile->OwnedBoxes().size(), 2u);
    EXPECT_TRUE(profile->OwnedBoxes()[0].upgraded);
    EXPECT_EQ(profile->KeyAmount(), 2);
    EXPECT_EQ(profile->BuyCount(), 1);
    // A file that loads leaves nothing to write, unlike a first start, which saves in its first
    // frame.
    EXPECT_FALSE(profile->IsSavePending());
}

TEST_F(ProfileTest, LoadingMendsTheRecord) {
    // The name and the index of the skin are checked apart, because a name the shop does not know
    // stays in the record while the index falls back to 0.
    struct Case {
        const char* json;
        int level;
        const char* skin;
        std::optional<size_t> skinIndex;
        std::vector<std::string> owned;
    };
    // A level below 1 becomes 1 and one above MAX_LEVEL is cut to it. An empty skin name takes the
    // first owned skin, so Glitter at index 1 and not the shop's Default. Lists that are null or
    // absent come out as Default alone for the skins and as no boxes.
    const Case cases[] = {
        {R"({"level":-3,"characterSkin":"Candy","characterSkins":["Candy"]})",
         1,
         "Candy",
         2,
         {"Candy"}},
        // An id the shop no longer knows stays; the skin in use is the shop's first.
        {R"({"level":5,"characterSkin":"Retired","characterSkins":["Retired"]})",
         5,
         "Retired",
         0,
         {"Retired"}},
        {R"({"characterSkin":"","characterSkins":["Glitter","Candy"]})",
         1,
         "Glitter",
         1,
         {"Glitter", "Candy"}},
        {R"({"characterSkins":null,"boxes":null})", 1, "Default", 0, {"Default"}},
        {R"({"level":0})", 1, "Default", 0, {"Default"}},
        {R"({"level":2147483647})", Profile::MAX_LEVEL, "Default", 0, {"Default"}},
    };
    for (const Case& c : cases) {
        NewRun();
        WriteRecord(c.json);
        Profile* profile = Profile::Instance();
        EXPECT_EQ(profile->Level(), c.level) << c.json;
        EXPECT_EQ(profile->CharacterSkinName(), c.skin) << c.json;
        EXPECT_EQ(profile->CharacterSkin(), c.skinIndex) << c.json;
        EXPECT_EQ(profile->Data().characterSkins, c.owned) << c.json;
        EXPECT_TRUE(profile->OwnedBoxes().empty());
        Engine::Destroy(profile->GetGameObject());
        Step();
    }
}

TEST_F(ProfileTest, LevelStepsStopAtTheEndsInsteadOfWrapping) {
    Profile* profile = Profile::Instance();
    struct Case {
        int start;
        int step;
        int level;
    };
    // The sum must not be formed in a plain int: MAX_LEVEL - 1 plus the largest int does not fit,
    // and signed overflow is undefined behaviour. 2 plus the smallest int does fit, as
    // -2147483646, and has to end at level 1.
    const Case cases[] = {
        {1, -1, 1},
        {3, 2, 5},
        {Profile::MAX_LEVEL, 1, Profile::MAX_LEVEL},
        {Profile::MAX_LEVEL - 1, std::numeric_limits<int>::max(), Profile::MAX_LEVEL},
        {2, std::numeric_limits<int>::min(), 1},
    };
    for (const Case& c : cases) {
        profile->SetLevel(c.start);
        profile->AddLevels(c.step);
        EXPECT_EQ(profile->Level(), c.level) << c.start << " + " << c.step;
    }
    // SetLevel keeps the lower bound by itself, and the mended value is the one that reaches the
    // file.
    profile->SetLevel(0);
    EXPECT_EQ(profile->Level(), 1);
    Step();
    EXPECT_EQ(SavedRecord()->level, 1);
}

TEST_F(ProfileTest, AnEmptyShopLeavesTheSkinsAlone) {
    // Emptied before the first call to Instance, so the record too is made without a shop.
    catalog.ids.clear();
    Profile* profile = Profile::Instance();
    EXPECT_EQ(profile->CharacterSkinAmount(), 0);
    EXPECT_EQ(profile->CharacterSkinName(), "");
    // The index is nullopt and not 0, since 0 would point at a shop entry that does not exist.
    EXPECT_EQ(profile->CharacterSkin(), std::nullopt);
    EXPECT_EQ(profile->RandomizeRewardedSkin(), std::nullopt);
}

TEST_F(ProfileTest, OwnershipIsAContainingMatch) {
    WriteRecord(R"({"characterSkins":["Default","Glitter2"]})");
    Profile* profile = Profile::Instance();
    // A skin counts as owned when its id occurs anywhere inside an owned id: "Glitter" is part of
    // "Glitter2" and "fault" part of "Default". Upper and lower case differ, so "glitter" is not
    // found.
    EXPECT_TRUE(profile->CharacterSkinOwned("Glitter"));
    EXPECT_TRUE(profile->CharacterSkinOwned("fault"));
    EXPECT_FALSE(profile->CharacterSkinOwned("glitter"));
    EXPECT_FALSE(profile->CharacterSkinOwned("Candy"));
    // Of the shop's three ids, Default and Glitter count as owned, which leaves index 2, Candy.
    EXPECT_EQ(profile->GetAvailableSkins(), std::vector<size_t>{2});
    // Glitter2 already matches this id, so the call adds nothing and asks for no save.
    profile->AddCharacterSkin("Glitter");
    EXPECT_EQ(profile->CharacterSkinAmount(), 2);
    EXPECT_FALSE(profile->IsSavePending());
    profile->AddCharacterSkin("Candy");
    EXPECT_EQ(profile->CharacterSkinAmount(), 3);
    EXPECT_TRUE(profile->IsSavePending());
    // Once Candy is owned as well, no skin is left to draw.
    EXPECT_EQ(profile->RandomizeRewardedSkin(), std::nullopt);
}

TEST_F(ProfileTest, RewardedSkinsAreDrawnFromTheUnownedOnes) {
    Profile* profile = Profile::Instance();
    // Writes the first-run record, so that a save pending at the end comes from the draws.
    Step();
    // A draw does not make the skin owned. If it did, the two free skins would be used up and the
    // third draw would give nullopt.
    for (int i = 0; i < 20; ++i) {
        const std::optional<size_t> skin = profile->RandomizeRewardedSkin();
        ASSERT_TRUE(skin);
        EXPECT_TRUE(*skin == 1 || *skin == 2);
    }
    EXPECT_TRUE(profile->IsSavePending());
}

TEST_F(ProfileTest, EveryCoinChangeIsAnnouncedAndWrittenOncePerFrame) {
    Profile* profile = Profile::Instance();
    // Gets the first-run save out of the way, so that the pending save checked below comes from
    // SetCoinAmount.
    Step();
    auto* counter = runtime.CreateObject("Counter")->AddComponent<EventCounter>();
    Orvo::EventManager::Instance()->Subscribe(Orvo::EventType::CoinAmountChanged, counter,
                                              &EventCounter::OnEvent);
    const std::string before = ReadText(Profile::SavePath());
    profile->SetCoinAmount(0);  // unchanged, still announced and written
    EXPECT_TRUE(profile->IsSavePending());
    // The extra frames give a wrongly repeated event the time to show up in the count.
    Step(3);
    EXPECT_EQ(counter->count, 1);
    // The record is the same as before; the text differs because a new write draws a new salt and
    // vector.
    EXPECT_NE(ReadText(Profile::SavePath()), before);

    // The four changes share one write, which stores the last values: coins 5, not 10. Events are
    // not merged, so the two coin changes take the count from 1 to 3.
    profile->SetCoinAmount(10);
    profile->SetCoinAmount(5);
    profile->SetKeyAmount(-2);
    profile->SetLevel(7);
    Step();
    EXPECT_FALSE(profile->IsSavePending());
    const std::optional<UserData> saved = SavedRecord();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->nCoins, 5);
    // A negative key amount is kept as it is, while the level has a lower bound.
    EXPECT_EQ(saved->keyAmount, -2);
    EXPECT_EQ(saved->level, 7);
    Step(2);
    EXPECT_EQ(counter->count, 3);
}

TEST_F(ProfileTest, ChangingTheSkinAnnouncesIt) {
    Profile* profile = Profile::Instance();
    auto* counter = runtime.CreateObject("Counter")->AddComponent<EventCounter>();
    Orvo::EventManager::Instance()->Subscribe(Orvo::EventType::CharacterSkinChanged, counter,
                                              &EventCounter::OnEvent);
    // The first-run record owns Default alone, yet Candy is accepted: the setter does not ask
    // whether the skin is owned.
    profile->SetCharacterSkinName("Candy");
    EXPECT_EQ(profile->CharacterSkin(), 2u);
    EXPECT_TRUE(profile->IsSavePending());
    Step(2);
    EXPECT_EQ(counter->count, 1);
    EXPECT_EQ(SavedRecord()->characterSkin, "Candy");
}

TEST_F(ProfileTest, PriceFollowsTheNumberBought) {
    Profile* profile = Profile::Instance();
    // The price is 300 times one more than the number bought, up to 1800: with 1 bought it is 300
    // * 2 = 600 and with 5 it is 300 * 6 = 1800, where it stays.
    const std::pair<int, int> cases[] = {{0, 300}, {1, 600}, {5, 1800}, {6, 1800}, {40, 1800}};
    for (const auto& [bought, price] : cases) {
        profile->SetBuyCount(bought);
        EXPECT_EQ(profile->CharacterPrice(), price) << bought;
    }
}

TEST_F(ProfileTest, BoxesMayRepeatAndUpgradeOneByOne) {
    Profile* profile = Profile::Instance();
    Step();
    // The two boxes have the same name, so the position that UnlockBox returns is what tells them
    // apart. UpgradeBox(b) must leave the first one as it was.
    const size_t a = profile->UnlockBox("BoxPink");
    const size_t b = profile->UnlockBox("BoxPink");
    EXPECT_NE(a, b);
    profile->UpgradeBox(b);
    Step();
    const std::optional<UserData> saved = SavedRecord();
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->boxes.size(), 2u);
    EXPECT_FALSE(saved->boxes[0].upgraded);
    EXPECT_TRUE(saved->boxes[1].upgraded);
}

TEST_F(ProfileTest, InitializeAgainKeepsTheRecordWhenTheFileIsGone) {
    Profile* profile = Profile::Instance();
    profile->SetLevel(12);
    Step();
    WriteSave("garbage");
    // A file that does not decode leaves the record in memory untouched, where a first load would
    // have begun again at level 1. A readable one, as below, replaces it.
    profile->Initialize();
    EXPECT_EQ(profile->Level(), 12);
    WriteRecord(R"({"level":30})");
    profile->Initialize();
    EXPECT_EQ(profile->Level(), 30);
}

TEST_F(ProfileTest, ASecondRunReadsWhatTheFirstWrote) {
    NewRun();
    {
        Engine::SceneRuntime first;
        Profile* profile = Profile::Instance();
        profile->SetCoinAmount(321);
        profile->AddCharacterSkin("Candy");
        profile->SetCharacterSkinName("Candy");
        // One frame driven by hand on this runtime: the clock moves on first, then Tick runs the
        // frame, and Quit ends the run.
        Engine::Time::Advance(Engine::Time::HEADLESS_FRAME);
        first.Tick();
        first.Quit();
    }
    NewRun();
    Engine::SceneRuntime second;
    Profile* profile = Profile::Instance();
    EXPECT_EQ(profile->CoinAmount(), 321);
    EXPECT_EQ(profile->CharacterSkinName(), "Candy");
    EXPECT_EQ(profile->CharacterSkinAmount(), 2);
    EXPECT_FALSE(profile->IsSavePending());
}

TEST_F(ProfileTest, AnUnwritableFolderLosesNothingButTheWrite) {
    Profile* profile = Profile::Instance();
    // The first save has to be on disk before its file can be removed and a folder put in its
    // place.
    Step();
    std::filesystem::remove(Profile::SavePath());
    std::filesystem::create_directory(Profile::SavePath());  // a folder where the file goes
    Engine::Device::Set(std::make_unique<Engine::DesktopDevice>(folder.Path().string()));
    Engine::LogCapture log;
    for (int coins = 9; coins < 12; ++coins) {
        profile->SetCoinAmount(coins);
        Step();
        // A failed write clears the request too, so it is not left pending from frame to frame.
        // The next change asks for a save again, and the new amount stays in memory meanwhile.
        EXPECT_FALSE(profile->IsSavePending());
        EXPECT_EQ(profile->CoinAmount(), coins);
    }
    // The player and the log hear of it once, not on every change.
    EXPECT_EQ(log.Count("FILE: could not write"), 1);
    std::string toast;
    ASSERT_TRUE(Engine::Device::Get().PopToast(toast));
    EXPECT_EQ(toast, "Progress cannot be saved");
    EXPECT_FALSE(Engine::Device::Get().PopToast(toast));
}

// The longest skin name whose record still fits the largest file a start reads is saved and
// read back; one letter more is not written over it, and the player hears of it.
TEST_F(ProfileTest, ARecordTooLargeToReadBackNeverReplacesTheLastSave) {
    Profile* profile = Profile::Instance();
    Step();
    Engine::Device::Set(std::make_unique<Engine::DesktopDevice>(folder.Path().string()));
    // Four Base64 characters carry three bytes, so a file of 1,048,576 characters holds 786,432.
    // Less 64 for salt and vector and 1 for the shortest padding, the record may have 786,367
    // bytes.
    const size_t largest = SaveFileCodec::FILE_LIMIT / 4 * 3 - 64 - 1;
    // The length of the JSON without the skin name. The letter x needs no escaping, so each one
    // adds a single byte and the name can fill the record exactly to the limit.
    const size_t others = profile->Data().ToJson().size() - profile->CharacterSkinName().size();
    const std::string name(largest - others, 'x');
    profile->SetCharacterSkinName(name);
    Step();
    EXPECT_EQ(std::filesystem::file_size(Profile::SavePath()), SaveFileCodec::FILE_LIMIT);
    const std::string fits = ReadText(Profile::SavePath());
    Engine::LogCapture log;
    profile->SetCharacterSkinName(name + "x");
    Step();
    // The long name is still in the record, so this save is refused as well, but the log must hold
    // the message once.
    profile->SetCoinAmount(5);
    Step();
    // Compared inside EXPECT_TRUE, so that a failure does not print two texts of a megabyte each.
    EXPECT_TRUE(ReadText(Profile::SavePath()) == fits);
    EXPECT_EQ(log.Count("too large"), 1);
    std::string toast;
    ASSERT_TRUE(Engine::Device::Get().PopToast(toast));
    EXPECT_EQ(toast, "Progress cannot be saved");
    // The new run knows only what is on disk, so the name comes back without the extra letter.
    NewRun();
    EXPECT_TRUE(Profile::Instance()->CharacterSkinName() == name);
}

// A box every few levels once made a record too large to read: 23,821 boxes wrote a file of
// 1,048,620 bytes and the next start began again at level 1.
TEST_F(ProfileTest, BoxesPastTheListAreCountedAndTheRecordStaysSmall) {
    std::string boxes;
    // Only the last of the 20,000 boxes is upgraded. Finding it at the back of the shortened list
    // shows that loading drops the oldest boxes and keeps the newest.
    for (int i = 0; i < 20000; ++i) {
        boxes += fmt::format("{}{{\"name\":\"Box{}\",\"upgraded\":{}}}", i ? "," : "", i % 6,
                             i == 19999);
    }
    WriteRecord(fmt::format(R"({{"level":100000,"boxes":[{}]}})", boxes));
    Profile* profile = Profile::Instance();
    ASSERT_EQ(profile->Level(), 100000);
    EXPECT_EQ(profile->OwnedBoxCount(), 20000u);
    ASSERT_EQ(profile->OwnedBoxes().size(), Profile::LISTED_BOXES);
    EXPECT_TRUE(profile->OwnedBoxes().back().upgraded);
    for (int i = 0; i < 3821; ++i) {
        profile->UnlockBox("BoxNew");
    }
    // UnlockBox may drop the oldest box to make room, so the position it returns has to be right
    // for the list after that.
    profile->UpgradeBox(profile->UnlockBox("BoxLast"));
    Step();
    EXPECT_LT(std::filesystem::file_size(Profile::SavePath()), SaveFileCodec::FILE_LIMIT / 16);
    NewRun();
    profile = Profile::Instance();
    EXPECT_EQ(profile->Level(), 100000);
    // 20,000 loaded, 3,821 unlocked in the loop and BoxLast make 23,822, although the file names
    // no more than LISTED_BOXES of them.
    EXPECT_EQ(profile->OwnedBoxCount(), 23822u);
    ASSERT_EQ(profile->OwnedBoxes().size(), Profile::LISTED_BOXES);
    EXPECT_EQ(profile->OwnedBoxes().back(), (Orvo::BoxItem{"BoxLast", true}));
    // The front is a new box too: the unlocks have pushed out all the boxes that were loaded.
    EXPECT_EQ(profile->OwnedBoxes().front(), (Orvo::BoxItem{"BoxNew", false}));
}

// The count of unlisted boxes is saved as it is, mended when negative, and stops at the top.
TEST_F(ProfileTest, TheCountOfUnlistedBoxesStaysInRange) {
    // The total is the listed boxes plus earlierBoxes. One box with -4 counts as 1 + 0, and with
    // 12 as 13. In the last case the total reaches 2147483648, one more than an int holds, which
    // is why it is a size_t.
    const struct {
        const char* json;
        size_t before;
        size_t after;
    } cases[] = {
        {R"({"boxes":[{"name":"A"}],"earlierBoxes":-4})", 1, 2},
        {R"({"boxes":[{"name":"A"}],"earlierBoxes":12})", 13, 14},
        {R"({"boxes":[],"earlierBoxes":2147483647})", 2147483647, 2147483648},
    };
    for (const auto& c : cases) {
        NewRun();
        WriteRecord(c.json);
        Profile* profile = Profile::Instance();
        EXPECT_EQ(profile->OwnedBoxCount(), c.before) << c.json;
        profile->UnlockBox("B");
        EXPECT_EQ(profile->OwnedBoxCount(), c.after) << c.json;
        Step();
        EXPECT_EQ(SavedRecord()->earlierBoxes, profile->Data().earlierBoxes) << c.json;
        Engine::Destroy(profile->GetGameObject());
        Step();
    }
    // A full list at the top of the count: the oldest box is dropped, the count stays.
    NewRun();
    WriteRecord(R"({"earlierBoxes":2147483647})");
    Profile* profile = Profile::Instance();
    // The <= makes one unlock more than the list can hold, so the last one has to drop a box while
    // earlierBoxes is already at its maximum and must not wrap to a negative number.
    for (size_t i = 0; i <= Profile::LISTED_BOXES; ++i) {
        profile->UnlockBox("C");
    }
    EXPECT_EQ(profile->Data().earlierBoxes, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(profile->OwnedBoxes().size(), Profile::LISTED_BOXES);
}

}  // namespace

namespace {

TEST_F(ProfileTest, RaisingCoinsOrKeysPlaysTheCoinSound) {
    std::vector<std::string> played;
    Profile::SetSoundEffectPlayer([&played](std::string_view key) { played.emplace_back(key); });
    Profile* profile = Profile::Instance();
    // Two of the five calls raise an amount: coins from 0 to 10 and keys from 0 to 1. Setting the
    // same amount again or a lower one is silent.
    profile->SetCoinAmount(10);
    profile->SetCoinAmount(10);
    profile->SetCoinAmount(4);
    profile->SetKeyAmount(1);
    profile->SetKeyAmount(0);
    EXPECT_EQ(played, (std::vector<std::string>{"coin_collect", "coin_collect"}));
}

}  // namespace
