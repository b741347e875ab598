/*
 * Exercises a store of typed key-value pairs kept in one JSON file. Values change in memory first
 * and reach the disk through Save, FlushIfDirty or the end of the store, so many tests open a
 * second store on the same path to see what was really written. Every test works in its own
 * temporary folder. Log captures are created just before the step under test, so that their line
 * counts cover that step and what follows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/SettingsStore.h"
#include "tests/support/TempFolder.h"

namespace {

using Engine::SettingsStore;
using TestSupport::TempFolder;

TEST(SettingsStore, KeepsTypedValuesAcrossARestart) {
    const TempFolder temp;
    {
        // The inner scope ends this store before the next one opens the path, so the values read
        // below can come only from the file.
        SettingsStore store(temp / "settings.json");
        store.SetInt("OPTION_SFX", 0);
        store.SetInt("PlayCount", -17);
        store.SetFloat("tunning_DrawSpeed", 0.1f);
        store.SetFloat("big", 3.0e38f);
        store.SetString("LANGUAGE_KEY", "Українська \"quoted\"");
        store.SetInt("gone", 5);
        store.DeleteKey("gone");
        EXPECT_TRUE(store.Save());
    }
    const SettingsStore store(temp / "settings.json");
    EXPECT_EQ(store.GetInt("OPTION_SFX", 1), 0);
    EXPECT_EQ(store.GetInt("PlayCount"), -17);
    // Compared exactly, without a tolerance: the number written as text must carry enough digits
    // to give back the same float.
    EXPECT_EQ(store.GetFloat("tunning_DrawSpeed"), 0.1f);
    EXPECT_EQ(store.GetFloat("big"), 3.0e38f);
    EXPECT_EQ(store.GetString("LANGUAGE_KEY"), "Українська \"quoted\"");
    EXPECT_FALSE(store.HasKey("gone"));
    // Loading fills the store without marking it changed; otherwise just opening a file would
    // cause a rewrite.
    EXPECT_FALSE(store.IsDirty());
}

TEST(SettingsStore, GivesTheFallbackForMissingKeysAndOtherTypes) {
    const TempFolder temp;
    SettingsStore store(temp / "settings.json");
    store.SetInt("int", 3);
    store.SetFloat("float", 2.5f);
    store.SetString("text", "7");
    EXPECT_EQ(store.GetInt("missing", 42), 42);
    // Getters do not convert between types. The float 2.5 is not truncated, the text "7" is not
    // parsed, and the integer 3 is not widened to a float below.
    EXPECT_EQ(store.GetInt("float", 42), 42);
    EXPECT_EQ(store.GetInt("text", 42), 42);
    EXPECT_EQ(store.GetFloat("int", -1), -1);
    EXPECT_EQ(store.GetString("int", "none"), "none");
    // A new type replaces the old value under the same key.
    store.SetString("int", "now text");
    EXPECT_EQ(store.GetInt("int", 42), 42);
    EXPECT_EQ(store.GetString("int"), "now text");
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("float") || store.HasKey("text"));
}

TEST(SettingsStore, WritesOnceAfterChangesAndNotForUnchangedValues) {
    const TempFolder temp;
    const auto file = temp / "settings.json";
    SettingsStore store(file);
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.SetString("c", "x");
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing is written before the flush";
    store.FlushIfDirty();
    ASSERT_TRUE(std::filesystem::exists(file));
    // Removing the file turns it into a detector: if it exists again later, something wrote it.
    std::filesystem::remove(file);
    store.FlushIfDirty();
    // Setting the value a key already holds, or deleting a key that is absent, must leave the
    // store unchanged, so the flush after these calls has nothing to write.
    store.SetInt("a", 1);
    store.SetString("c", "x");
    store.DeleteKey("never there");
    store.FlushIfDirty();
    EXPECT_FALSE(std::filesystem::exists(file)) << "rewritten although nothing changed";
    store.SetInt("a", 2);
    store.FlushIfDirty();
    // A temporary store reads the value back from disk, not from the memory of the store that set
    // it.
    EXPECT_EQ(SettingsStore(file).GetInt("a"), 2);
}

TEST(SettingsStore, StartsEmptyQuietlyWithoutAFileAndWithOneWarningForADamagedOne) {
    const TempFolder temp;
    const struct {
        const char* what;
        // Without a value no file is created; with one, even an empty one, the file is written
        // with exactly that content.
        std::optional<std::string> content;
        const char* warning;
    } cases[] = {
        {"missing", std::nullopt, nullptr},
        {"empty", "", "not a JSON object"},
        {"not JSON", "OPTION_SFX=1", "not a JSON object"},
        {"cut short", "{\"OPTION_SFX\": 1", "not a JSON object"},
        {"an array", "[1, 2]", "not a JSON object"},
    };
    // Multisets compare the contents without regard to folder order, and still show a copy that
    // was lost or doubled.
    std::multiset<std::string> damaged;
    for (const auto& c : cases) {
        const auto file = temp / "settings.json";
        // Clears away the sound file that the previous round's store wrote when it ended, so each
        // case starts from its own content.
        std::filesystem::remove(file);
        if (c.content) {
            ASSERT_TRUE(Engine::AtomicFile::Write(file, *c.content));
            damaged.insert(*c.content);
        }
        // Must exist before the store, because the file is read, and the warning logged, during
        // construction.
        Engine::LogCapture log;
        SettingsStore store(file);
        EXPECT_FALSE(store.HasKey("OPTION_SFX")) << c.what;
        EXPECT_EQ(log.Lines().size(), c.warning ? 1u : 0u) << c.what;
        if (c.warning) {
            EXPECT_EQ(log.Count(c.warning), 1) << c.what;
            EXPECT_EQ(log.Count("the old file is kept as settings.json.damaged-"), 1) << c.what;
        }
        // The damaged file is replaced by a sound one at the next write.
        store.SetInt("OPTION_SFX", 1);
    }
    // No round calls Save, so this value reached the disk when the round's store ended.
    EXPECT_EQ(SettingsStore(temp / "settings.json").GetInt("OPTION_SFX"), 1);
    // Each damaged file is kept aside, none over another.
    std::multiset<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(temp.Path())) {
        if (entry.path().filename().string().starts_with("settings.json.damaged-")) {
            // An unreadable file becomes "?", which matches none of the contents written above and
            // so fails the comparison.
            kept.insert(Engine::ReadFile(entry.path()).value_or("?"));
        }
    }
    EXPECT_EQ(kept, damaged);
}

TEST(SettingsStore, SkipsValuesOfOtherKindsWithOneWarning) {
    const TempFolder temp;
    ASSERT_TRUE(Engine::AtomicFile::Write(
        temp / "settings.json",
        R"({"int":7,"float":1.5,"text":"t","bool":true,"list":[1],"null":null,
            "huge":9999999999,"tiny":-9999999999,"wide":1e300,"max":2147483647})"));
    // Of the ten entries in the file, four are kept and six skipped. The six share a single log
    // line that gives their number.
    Engine::LogCapture log;
    const SettingsStore store(temp / "settings.json");
    EXPECT_EQ(store.GetInt("int"), 7);
    EXPECT_EQ(store.GetFloat("float"), 1.5f);
    EXPECT_EQ(store.GetString("text"), "t");
    EXPECT_EQ(store.GetInt("max"), 2147483647);
    // The last three are numbers, but out of range: 9999999999 and its negative do not fit a
    // 32-bit int, whose maximum is 2147483647, and 1e300 is beyond the largest float, about
    // 3.4e38.
    for (const char* key : {"bool", "list", "null", "huge", "tiny", "wide"}) {
        EXPECT_FALSE(store.HasKey(key)) << key;
    }
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("skipped 6 values"));
}

TEST(SettingsStore, RefusesNumbersJsonCannotHold) {
    const TempFolder temp;
    SettingsStore store(temp / "settings.json");
    store.SetFloat("speed", 3);
    Engine::LogCapture log;
    // JSON has no notation for NaN or infinity. Each attempt is refused with its own log line, and
    // the earlier value 3 stays in place.
    for (float bad : {std::nanf(""), std::numeric_limits<float>::infinity()}) {
        store.SetFloat("speed", bad);
    }
    EXPECT_EQ(store.GetFloat("speed"), 3);
    EXPECT_EQ(log.Count("SETTINGS: refused"), 2);
}

TEST(SettingsStore, TheNewestLiveStoreIsCurrentAndPendingChangesSurviveItsEnd) {
    const TempFolder temp;
    ASSERT_TRUE(Engine::DataFolder::Initialize(temp.Path().string()));
    {
        // A store made without a path takes settings.json in the data folder, so DataFolder must
        // be initialized first.
        SettingsStore outer;
        EXPECT_EQ(outer.FilePath(), temp / "settings.json");
        {
            SettingsStore inner(temp / "other.json");
            EXPECT_EQ(&SettingsStore::Current(), &inner);
            SettingsStore::Current().SetInt("RatingRequestShown", 1);
        }
        // When the inner store ends, Current goes back to the outer one, which is still alive.
        EXPECT_EQ(&SettingsStore::Current(), &outer);
    }
    // Nobody saved the inner store explicitly; its pending change was written when it ended.
    EXPECT_EQ(SettingsStore(temp / "other.json").GetInt("RatingRequestShown"), 1);
}

TEST(SettingsStore, AFailedWriteIsLoggedOnceAndRetriedAfterTheNextChange) {
    const TempFolder temp;
    // The parent folder does not exist yet, and the store does not create it, so writing fails
    // until the test makes the folder.
    SettingsStore store(temp / "missing-folder/settings.json");
    store.SetInt("a", 1);
    Engine::LogCapture log;
    EXPECT_FALSE(store.Save());
    // After the failed Save this flush does not try again, which keeps the log at one line instead
    // of one for each flush.
    store.FlushIfDirty();
    EXPECT_EQ(log.Count("FILE: could not write"), 1);
    std::filesystem::create_directory(temp / "missing-folder");
    // The value has to differ from the earlier 1, since setting an equal value would not count as
    // a change and would not start the retry.
    store.SetInt("a", 2);
    store.FlushIfDirty();
    EXPECT_EQ(SettingsStore(temp / "missing-folder/settings.json").GetInt("a"), 2);
}

}  // namespace
