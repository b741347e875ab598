/*
 * Checks that a JSON text with a "strings" array loads as a string list, and that malformed or
 * missing texts give null and a logged reason. Cases write their texts to temporary resources,
 * then load them by path without the extension.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/frame/StringList.h"
#include "tests/game/frame/FrameFixture.h"

namespace Orvo::FrameTests {
namespace {

using StringListTest = FrameTest;

TEST_F(StringListTest, LoadsAsAResourceAndMatchesExactly) {
    TempResources resources;
    resources.Write("Lists/Games.json", R"({"strings": ["Gift", "Cake Box", ""]})");
    const auto list = Engine::Resources::Load<StringList>("Lists/Games");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Count(), 3);
    EXPECT_EQ((*list)[1], "Cake Box");
    EXPECT_TRUE(list->Contains("Gift"));
    EXPECT_TRUE(list->Contains(""));
    EXPECT_FALSE(list->Contains("gift"));
    // Entries match as a whole and by case: "Cake" is just a part of "Cake Box".
    EXPECT_FALSE(list->Contains("Cake"));
}

TEST_F(StringListTest, RejectsTextsThatAreNotStringLists) {
    TempResources resources;
    // Wrong in turn are the syntax, the top level, the type of "strings" and one element; a single
    // number rejects the whole list.
    const char* bad[] = {"not json", R"(["a"])", R"({"strings": "a"})", R"({"strings": ["a", 2]})"};
    int n = 0;
    for (const char* text : bad) {
        const std::string path = "Lists/Bad" + std::to_string(n++);
        resources.Write(path + ".json", text);
        Engine::LogCapture log;
        EXPECT_EQ(Engine::Resources::Load<StringList>(path), nullptr) << text;
        EXPECT_TRUE(log.Contains("RESOURCE: " + path + ": not a string list")) << text;
    }
    Engine::LogCapture log;
    EXPECT_EQ(Engine::Resources::Load<StringList>("Lists/Missing"), nullptr);
    EXPECT_TRUE(log.Contains("RESOURCE: Lists/Missing: string list not found"));
}

}  // namespace
}  // namespace Orvo::FrameTests
