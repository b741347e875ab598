/*
 * Pins down how the player's record turns into JSON text and back. Example builds in memory the
 * same record that the fixture file holds as text, so writing and reading can each be checked
 * against it. Reading is lenient about missing or unknown keys, null lists and a bad first-open
 * time, but a value of the wrong type or outside 32 bits elsewhere rejects the whole text with an
 * error message. Times are checked as text to the second.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/data/UserData.h"

namespace {

using Orvo::BoxItem;
using Orvo::UserData;

// Trailing line breaks are stripped because the written record has none and is compared as a whole
// string. A missing file reads as empty, which the caller checks.
std::string Fixture(const char* name) {
    std::ifstream in(std::string(FROSTING_FIXTURES_DIR) + "/savefile/" + name);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) {
        s.pop_back();
    }
    return s;
}

// Must match the fixture field by field; changing one without the other breaks the comparison in
// both directions.
UserData Example() {
    UserData d;
    d.nCoins = 1250;
    d.level = 14;
    d.rwLevel = 12;
    d.firstOpenTime = *UserData::ParseTime("2026-11-30T09:15:42");
    d.characterSkin = "Glitter";
    d.characterSkins = {"Default", "Glitter"};
    d.keyAmount = 2;
    d.boxes = {BoxItem{"BoxPink", true}, BoxItem{"BoxMint", false}};
    d.buyCount = 1;
    return d;
}

TEST(UserDataTest, WritesTheRecordAsTheSavedTextAndReadsItBack) {
    const std::string expected = Fixture("example.json");
    ASSERT_FALSE(expected.empty());
    // A whole-string comparison, so key order and spacing are part of the format as well as the
    // values.
    EXPECT_EQ(Example().ToJson(), expected);
    const std::optional<UserData> read = UserData::FromJson(expected);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, Example());
}

TEST(UserDataTest, MissingKeysKeepFirstRunValuesAndNullListsReadEmpty) {
    const std::optional<UserData> read =
        UserData::FromJson(R"({"nCoins":7,"characterSkins":null,"boxes":null,"extra":[1]})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->nCoins, 7);
    EXPECT_EQ(read->level, 1);
    EXPECT_EQ(read->rwLevel, 1);
    EXPECT_TRUE(read->characterSkins.empty());
    EXPECT_TRUE(read->boxes.empty());
    EXPECT_EQ(read->firstOpenTime, UserData::EarliestTime());
    EXPECT_EQ(UserData::FormatTime(read->firstOpenTime), "0001-01-01T00:00:00");
}

TEST(UserDataTest, AnUnreadableFirstOpenTimeGivesTheEarliestDate) {
    // Covers a word, a day missing from the calendar, a number and a null. In all four the rest of
    // the record must still load, as level 3 shows.
    for (const char* value : {"\"yesterday\"", "\"2026-02-30T10:00:00\"", "12", "null"}) {
        const std::optional<UserData> read =
            UserData::FromJson(std::string(R"({"level":3,"firstOpenTime":)") + value + "}");
        ASSERT_TRUE(read) << value;
        EXPECT_EQ(read->level, 3);
        EXPECT_EQ(read->firstOpenTime, UserData::EarliestTime()) << value;
    }
}

TEST(UserDataTest, RefusesTextThatIsNotARecord) {
    // 4294967296 is 2 to the 32nd and would become 0 if cut to 32 bits; -2147483649 is one below
    // the smallest value. A single bad list entry is enough to refuse the record.
    const char* cases[] = {
        "",
        "null",
        "[1,2]",
        "{\"nCoins\":",
        R"({"nCoins":"many"})",
        R"({"level":1.5})",
        R"({"level":4294967296})",
        R"({"keyAmount":-2147483649})",
        R"({"characterSkin":5})",
        R"({"characterSkins":"Default"})",
        R"({"characterSkins":["Default",3]})",
        R"({"boxes":[{"name":"A","upgraded":"yes"}]})",
        R"({"boxes":[7]})",
    };
    for (const char* text : cases) {
        // Declared inside the loop so that a message left by an earlier row cannot satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(UserData::FromJson(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(UserDataTest, IntegersAtThe32BitLimitsAreKept) {
    const std::optional<UserData> read =
        UserData::FromJson(R"({"nCoins":-2147483648,"keyAmount":2147483647})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->nCoins, INT32_MIN);
    EXPECT_EQ(read->keyAmount, INT32_MAX);
}

TEST(UserDataTest, TimeTextReadsBackToTheSameSecond) {
    struct Case {
        const char* text;
        bool valid;
    };
    // 2024 is a leap year and 2023 is not, which decides the two 29 February rows. The others
    // break one rule at a time: hour 24, a space for the T, a missing digit, a letter, year 0, and
    // a sign that a lenient number parser would take.
    const Case cases[] = {
        {"2026-11-30T09:15:42", true},  {"2024-02-29T23:59:59", true},
        {"0001-01-01T00:00:00", true},  {"2023-02-29T10:00:00", false},
        {"2026-11-30T24:00:00", false}, {"2026-11-30 09:15:42", false},
        {"2026-11-30T09:15:4", false},  {"2026-1a-30T09:15:42", false},
        {"0000-01-01T00:00:00", false}, {"+026-11-30T09:15:42", false},
    };
    for (const Case& c : cases) {
        const std::optional<Orvo::LocalTime> t = UserData::ParseTime(c.text);
        EXPECT_EQ(t.has_value(), c.valid) << c.text;
        if (t) {
            EXPECT_EQ(UserData::FormatTime(*t), c.text);
        }
    }
    const Orvo::LocalTime now = UserData::Now();
    // The text has no fraction of a second, so this holds only if Now returns whole seconds.
    EXPECT_EQ(UserData::ParseTime(UserData::FormatTime(now)), now);
}

TEST(UserDataTest, NamesThatAreNotUtf8AreWrittenAsValidJson) {
    UserData d;
    d.boxes.push_back(BoxItem{std::string("Box\xff"), false});
    const std::optional<UserData> read = UserData::FromJson(d.ToJson());
    ASSERT_TRUE(read);
    ASSERT_EQ(read->boxes.size(), 1u);
    // Only the readable part is compared, leaving open what takes the place of the bad byte.
    EXPECT_EQ(read->boxes[0].name.substr(0, 3), "Box");
}

}  // namespace
