/*
 * Feeds short texts to CSVReader::LoadFromString and compares the fields it hands back line by
 * line. Read collects a whole text into nested vectors for the table-driven tests of quoting, line
 * ends and UTF-8 repair. The last test looks at the callback's argument directly, because the
 * reader lends out one list that it reuses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/frame/CSVReader.h"

namespace Orvo {
namespace {

using Lines = std::vector<std::vector<std::string>>;

// Also checks that line numbers start at 0 and rise by one. The fields are copied, since the
// reader empties its list for the next line.
Lines Read(const std::string& text) {
    Lines lines;
    CSVReader::LoadFromString(text, [&lines](int index, const std::vector<std::string>& fields) {
        EXPECT_EQ(index, static_cast<int>(lines.size()));
        lines.push_back(fields);
    });
    return lines;
}

struct Case {
    const char* name;
    std::string text;
    Lines expected;
};

TEST(CSVReaderTest, SplitsLinesAndFieldsByTheQuoteRules) {
    // Quotes may switch on in the middle of a field: in ab"c,d"e,f the first comma is quoted,
    // giving "abc,de" and "f". A comma at the end of the text adds no empty field, so "x," gives
    // one field, while "x,\n" gives two.
    const Case cases[] = {
        {"quoted comma", "a,\"b,c\",d\ne", {{"a", "b,c", "d"}, {"e"}}},
        {"doubled quotes", "\"say \"\"hi\"\"\",x", {{"say \"hi\"", "x"}}},
        {"windows line ends", "a,b\r\nc\r\n", {{"a", "b"}, {"c"}}},
        {"unix line ends", "a,b\nc\n", {{"a", "b"}, {"c"}}},
        {"comma at the very end", "x,", {{"x"}}},
        {"comma before a line feed", "x,\n", {{"x", ""}}},
        {"comma before a final carriage return", "x,\r", {{"x", ""}}},
        {"ends after an opening quote", "a,\"", {{"a", ""}}},
        {"empty text", "", {}},
        {"only carriage returns", "\r\r", {}},
        {"empty line", "a\n\nb", {{"a"}, {""}, {"b"}}},
        {"quote inside an unquoted field", "ab\"c,d\"e,f", {{"abc,de", "f"}}},
        {"text after a closing quote", "\"ab\"cd,e", {{"abcd", "e"}}},
        {"line feed and carriage return in quotes", "\"a\r\nb\",c", {{"a\nb", "c"}}},
        {"unclosed quote runs to the end", "a,\"b\nc,d", {{"a", "b\nc,d"}}},
        {"closing quote is the last character", "\"abc\"", {{"abc"}}},
        {"doubled quote at the very end", "\"a\"\"", {{"a\""}}},
        {"empty quoted field", "\"\",x\n", {{"", "x"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Read(c.text), c.expected) << c.name;
    }
}

TEST(CSVReaderTest, KeepsUnicodeAndReplacesBytesThatAreNotUtf8) {
    // EF BF BD is the replacement character U+FFFD. A sequence cut short, such as E2 82, becomes
    // one of them; the surrogate ED A0 80 becomes three, one per byte, because A0 cannot follow
    // ED. A leading byte order mark is removed.
    const Case cases[] = {
        {"accents and quotes", "é,\"ü,ß\"\n日本", {{"é", "ü,ß"}, {"日本"}}},
        {"four-byte character last", "x,😀", {{"x", "😀"}}},
        {"stray byte", "\xff,a", {{"\xEF\xBF\xBD", "a"}}},
        {"cut sequence before a comma", "\xE2\x82,a", {{"\xEF\xBF\xBD", "a"}}},
        {"cut sequence at the end", "a,\xF0\x9F\x98", {{"a", "\xEF\xBF\xBD"}}},
        {"encoded surrogate", "\xED\xA0\x80", {{"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}}},
        {"byte order mark", "\xEF\xBB\xBFName,Id\n", {{"Name", "Id"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Read(c.text), c.expected) << c.name;
    }
}

TEST(CSVReaderTest, HandsTheSameEmptiedListToEveryLine) {
    std::vector<const std::vector<std::string>*> lists;
    std::vector<size_t> sizes;
    CSVReader::LoadFromString("a,b,c\nd\ne,f", [&](int, const std::vector<std::string>& fields) {
        // Only the address is kept, for comparison; the contents are valid just during the call.
        lists.push_back(&fields);
        sizes.push_back(fields.size());
    });
    ASSERT_EQ(lists.size(), 3u);
    EXPECT_EQ(lists[0], lists[1]);
    EXPECT_EQ(lists[1], lists[2]);
    // If the list were not emptied between lines, the second size would be 4 instead of 1.
    EXPECT_EQ(sizes, (std::vector<size_t>{3, 1, 2}));
}

}  // namespace
}  // namespace Orvo
