/*
 * Builds the fixture level with one deliberate change, writes it to a temporary assets folder, and
 * compares what LevelChecker reports with the text expected for that change. A case can edit the
 * level source before LevelBuilder runs or the prefab JSON afterwards, and the later edit reaches
 * states the builder itself would refuse. The rows of CASES drive the parameterized test through
 * LevelCheckerTest::Check, and a separate test covers a listed level that has no file.
 */
#include "authoring/LevelChecker.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <string>

#include "authoring/LevelBuilder.h"
#include "engine/core/Resources.h"
#include "tests/support/GameplayFixture.h"

namespace GameplayTests {
namespace {

using nlohmann::json;

/// The object at `path` ("Cake/Top/Path1") below the prefab root.
json& Child(json& node, const std::string& path) {
    // Each round takes one name up to the next slash. For "Cake/Top", of size 8, end is 4 and
    // start becomes 5, then end is 8 and start becomes 9, which ends the loop. A name that is not
    // found throws, so a case whose path no longer fits the prefab fails loudly instead of editing
    // nothing.
    json* at = &node;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string name = path.substr(start, end - start);
        json* next = nullptr;
        for (json& child : (*at)["children"]) {
            if (child.value("name", "") == name) {
                next = &child;
            }
        }
        if (!next) {
            throw std::runtime_error("no child " + name);
        }
        at = next;
        start = end + 1;
    }
    return *at;
}

// Returns a reference into the prefab, so a case can change the component in place. The first
// component of the type wins, and a missing one throws.
json& Component(json& object, const std::string& type) {
    for (json& c : object["components"]) {
        if (c["type"] == type) {
            return c;
        }
    }
    throw std::runtime_error("no component " + type);
}

struct FaultCase {
    const char* name;
    /// Changes to the level source (before building).
    std::function<void(json&)> source;
    /// Changes to the built prefab.
    std::function<void(json&)> prefab;
    /// Text the one expected fault contains; empty: the level is sound.
    const char* fault;
};

class LevelCheckerTest : public GameplayTest, public testing::WithParamInterface<FaultCase> {
protected:
    /// Builds the fixture level with the case's changes as "Levels/Case" and checks it.
    std::vector<Authoring::ContentFault> Check(const FaultCase& c) {
        // Changes to the source must still build without an error. A fault the builder refuses has
        // to be made in the prefab stage instead.
        json source = TwoFaceLevel();
        if (c.source) {
            c.source(source);
        }
        Authoring::LevelBuilder::Output out = Authoring::LevelBuilder::Build(source);
        EXPECT_EQ(out.error, "");
        if (c.prefab) {
            c.prefab(out.prefab);
        }
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete on disk before the checker reads it. The meshes below rely on the same.
        std::ofstream(assets / "Levels" / "Case.json") << out.prefab.dump();
        for (const auto& [path, mesh] : out.meshes) {
            std::ofstream(assets / (path + ".mesh.json")) << mesh.dump();
        }
        WriteLevelList({"Case"});
        Engine::Resources::SetRoot(assets.Path().string());
        Authoring::LevelChecker checker;
        checker.CheckLevelList("LevelList");
        return checker.Faults();
    }
};

TEST_P(LevelCheckerTest, ReportsTheFaultWithItsFile) {
    const std::vector<Authoring::ContentFault> faults = Check(GetParam());
    if (std::string(GetParam().fault).empty()) {
        // The message is evaluated only when the expectation fails, which is when the list has a
        // front element to read.
        EXPECT_TRUE(faults.empty()) << faults.front().what;
        return;
    }
    // Exactly one fault is required, so a change that sets off a second report fails as well. The
    // list may be empty here, hence the guard before back().
    ASSERT_EQ(faults.size(), 1u) << (faults.empty() ? "no fault" : faults.back().what);
    EXPECT_EQ(faults[0].file, "assets/Levels/Case.json");
    EXPECT_NE(faults[0].what.find(GetParam().fault), std::string::npos) << faults[0].what;
}

// Replaces the outline of the first path on the first face, which the checker reports as
// Top/Path1.
void TopPath(json& source, const char* d) {
    source["surfaces"][0]["paths"][0]["d"] = d;
}

// A null function leaves its stage untouched, since Check tests both before calling them. An empty
// fault text marks a level that must pass.
const FaultCase CASES[] = {
    {"Sound", nullptr, nullptr, ""},
    {"CrossingObstacle",
     [](json& s) {
         // An obstacle that patrols across the path leaves the level sound. The standing one at
         // [0.2, 0] further down lies on the line from (-0.8, 0) to (0.8, 0) and blocks it.
         s["surfaces"][0]["obstacles"] = json::parse(R"([{"at": [0, 0.6], "patrol": [0, -0.6]}])");
     },
     nullptr, ""},
    {"ZeroLengthSegment", [](json& s) { TopPath(s, "M -0.8 0 L -0.8 0 L 0.8 0"); }, nullptr,
     "Top/Path1: a zero-length segment"},
    {"TurnsBack", [](json& s) { TopPath(s, "M -0.8 0 L 0.8 0 L -0.4 0"); }, nullptr,
     "Top/Path1: turns back on itself"},
    {"FewerThanTwoPoints", nullptr,
     [](json& p) {
         // Made after the build because the builder rejects such an outline itself. Points and
         // commands are cut down together, so both lists keep one entry.
         json& path = Component(Child(p, "Cake/Top/Path1"), "BezierPath");
         path["svgPoints"] = json::parse(R"([{"x": 0, "y": 0}])");
         path["svgCommands"] = json::array({0});
     },
     "Top/Path1: a path with fewer than two points"},
    {"NoDecorator", nullptr,
     [](json& p) { Component(Child(p, "Cake/Top/Path1"), "BezierPath").erase("decorator"); },
     "Top/Path1: a path without decorator"},
    {"CakeWithoutFaces", nullptr,
     [](json& p) { Component(Child(p, "Cake"), "Cake")["surfaces"] = json::array(); },
     "a cake without faces"},
    {"MissingResource", nullptr,
     [](json& p) { Component(Child(p, "Cake"), "Cake")["cakeMesh"] = "Meshes/Nowhere"; },
     "Meshes/Nowhere"},
    {"StandingObstacleOnThePath",
     [](json& s) { s["surfaces"][0]["obstacles"] = json::parse(R"([{"at": [0.2, 0]}])"); }, nullptr,
     "Top/Path1: obstacles block the path completely"},
    {"KeyOnSprinkles",
     [](json& s) {
         // The added brush and path go through the builder and become Top/Path2. The key is put in
         // afterwards at x 0.3, y 0.6, on the path's line from (-0.8, 0.6) to (0.8, 0.6).
         s["brushes"]["dots"] = json::parse(R"({"type": "Sprinkles", "colors": [[255, 0, 0]]})");
         s["surfaces"][0]["paths"].push_back(
             json::parse(R"({"brush": "dots", "d": "M -0.8 0.6 L 0.8 0.6"})"));
     },
     [](json& p) {
         Child(p, "Cake/Top")["children"].push_back(json::parse(
             R"({"name": "Key", "position": [0.3, 0.6, -0.4], "components": [{"type": "Key"}]})"));
     },
     "Top/Path2: a key on a sprinkles path"},
    {"NoDrawSurface", nullptr,
     [](json& p) {
         // Erases by position, so the case relies on the draw surface being the last component of
         // the face.
         json& components = Child(p, "Cake/Top")["components"];
         components.erase(components.size() - 1);
     },
     "face Top has 0 draw surfaces"},
    {"DrawSurfaceOfAnotherShape", nullptr,
     [](json& p) { Component(Child(p, "Cake/Top"), "CircleSurface")["type"] = "RectangleSurface"; },
     "face Top is drawn as a RectangleSurface in the academy; its shape is a CircleSurface"},
    {"RingDrawSurfaceOnASide", nullptr,
     [](json& p) {
         Component(Child(p, "Cake/Pivot_Front/Front"), "RectangleSurface")["type"] = "DonutSurface";
     },
     "face Front is drawn as a DonutSurface in the academy; its shape is a RectangleSurface"},
};

// The row's name becomes part of the test's name, so it has to be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Faults, LevelCheckerTest, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<FaultCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(GameplayTest, LevelCheckerReportsALevelTheListNamesButTheAssetsLack) {
    // The list names a level for which no file is written. The fault is then reported against the
    // path where the file was expected.
    WriteLevelList({"Gone"});
    Engine::Resources::SetRoot(assets.Path().string());
    Authoring::LevelChecker checker;
    checker.CheckLevelList("LevelList");
    ASSERT_EQ(checker.Faults().size(), 1u);
    EXPECT_EQ(checker.Faults()[0].file, "assets/Levels/Gone.json");
    EXPECT_EQ(checker.Faults()[0].what, "missing resource Levels/Gone");
}

}  // namespace
}  // namespace GameplayTests
