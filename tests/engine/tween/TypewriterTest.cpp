#include <gtest/gtest.h>

#include <string>

#include "engine/tween/Typewriter.h"

namespace Engine {
namespace {

TEST(Typewriter, TypesTheNewTextOverTheOld) {
    struct Case {
        const char* from;
        const char* to;
        float t;
        bool richText;
        const char* expected;
    };
    const Case cases[] = {
        {"", "WIN", 0, true, ""},
        {"", "WIN", 1, true, "WIN"},
        {"", "Hello", 0.5f, true, "Hel"},
        {"FAIL", "WIN", 0.34f, true, "WAIL"},  // one letter typed over the old text
        {"FAIL", "WIN", 1, true, "WIN"},
        {"", "<b>WIN</b>", 0.34f, true, "<b>W"},  // tags show at once and take no time
        {"", "<b>WIN</b>", 1, true, "<b>WIN</b>"},
        {"", "<b>WIN</b>", 0.1f, false, "<"},  // without rich text a tag is text
        {"", "日本語", 0.34f, true, "日"},     // whole characters, not bytes
        {"", "a<b", 1, true, "a<b"},           // an unclosed bracket is text
    };
    std::string out;
    for (const Case& c : cases) {
        TypewriterText(c.from, c.to, c.t, c.richText, out);
        EXPECT_EQ(out, c.expected) << c.from << " -> " << c.to << " at " << c.t;
    }
}

}  // namespace
}  // namespace Engine
