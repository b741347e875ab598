/*
 * Feeds level sources to LevelBuilder::Build and inspects the prefab JSON, meshes and error text
 * it returns, without instantiating a scene. Both tests start from GameplayTests::TwoFaceLevel:
 * one builds it unchanged and follows fixed child and component indices, the other patches a fresh
 * copy for each case and expects an error with a null prefab.
 */
#include "authoring/LevelBuilder.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/GameplayFixture.h"

namespace {

using Authoring::LevelBuilder;
using nlohmann::json;

TEST(LevelBuilderTest, OutlinesBecomePathsWithTheirDecoratorAndFacesReferTheirSettings) {
    const LevelBuilder::Output out = LevelBuilder::Build(GameplayTests::TwoFaceLevel());
    ASSERT_EQ(out.error, "");
    const json& cake = out.prefab["children"][1];
    const json& refs = cake["components"][0]["surfaces"];
    // Refs are slash-separated object names below the prefab root. The side face sits one level
    // deeper than the top one because it hangs under its own pivot object.
    EXPECT_EQ(refs, json::parse(R"([{"ref": "Cake/Top"}, {"ref": "Cake/Pivot_Front/Front"}])"));
    const json& top = cake["children"][0];
    const json& path = top["children"][2]["components"][0];
    EXPECT_EQ(path["type"], "BezierPath");
    EXPECT_EQ(path["decorator"]["ref"], "Cake/Top/Brush_cream");
    // "M -0.8 0 L 0.8 0": a move and a line, two points.
    EXPECT_EQ(path["svgPoints"].size(), 2u);
    EXPECT_EQ(path["svgPoints"][1], json::parse(R"({"x": 0.8, "y": 0.0})"));
    EXPECT_EQ(top["components"][0]["setting"]["ref"], "Cake/Top/Setting");
    EXPECT_TRUE(out.meshes.count("Meshes/Plate"));
}

TEST(LevelBuilderTest, BadSourcesGiveOneClearErrorAndNoPrefab) {
    struct Case {
        const char* change;
        const char* error;
    };
    // merge_patch merges objects key by key but replaces arrays whole. The cake and brush cases
    // therefore change only the keys they name, while a surfaces case has to spell out a complete
    // face around its one mistake.
    const Case cases[] = {
        {R"({"surfaces": []})", "at least one surface"},
        {R"({"cake": {"radius": 0.1, "height": 1}})", "too small"},
        {R"({"brushes": {"cream": {"type": "Spray"}}})", "unknown type Spray"},
        {R"({"surfaces": [{"name": "Top", "type": "Flat", "camera": [0, 5, -3], "light": [60, 0, 0],
             "paths": [{"brush": "cream", "d": "M 0 0 L"}]}]})",
         "path 1"},
        {R"({"surfaces": [{"name": "Top", "type": "Flat", "camera": [0, 5, -3], "light": [60, 0, 0],
             "paths": [{"brush": "cream", "d": "M 0 0"}]}]})",
         "fewer than two points"},
        {R"({"surfaces": [{"name": "Top", "type": "Flat", "camera": [0, 5], "light": [60, 0, 0],
             "paths": []}]})",
         "expected [x, y, z]"},
    };
    for (const Case& c : cases) {
        json source = GameplayTests::TwoFaceLevel();
        source.merge_patch(json::parse(c.change));
        const LevelBuilder::Output out = LevelBuilder::Build(source);
        EXPECT_NE(out.error.find(c.error), std::string::npos) << c.change << " -> " << out.error;
        EXPECT_TRUE(out.prefab.is_null()) << c.change;
    }
}

}  // namespace
