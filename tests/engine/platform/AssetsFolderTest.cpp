/*
 * Checks the order in which AssetsFolder::Choose looks for the assets: the command-line argument,
 * then FROSTING_ASSETS, then folders found from the program's own folder, and last the relative
 * path "assets". Real folders are laid out in a TempFolder, and ScopedEnvironment holds the
 * variable for one scope, so the machine's own environment has no say.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/AssetsFolder.h"
#include "engine/platform/RunSettings.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Engine::AssetsFolder;
using TestSupport::ScopedEnvironment;
using TestSupport::TempFolder;

TEST(AssetsFolder, CommandLineBeatsEnvironmentBeatsTheFolderBesideTheProgram) {
    const TempFolder temp;
    fs::create_directories(temp / "bin/assets");
    fs::create_directories(temp / "env");
    {
        const ScopedEnvironment env("FROSTING_ASSETS", (temp / "env").string());
        // "cli" is never created, so a command-line path is returned even when no such folder
        // exists.
        EXPECT_EQ(AssetsFolder::Choose((temp / "cli").string(), temp / "bin"), temp / "cli");
        EXPECT_EQ(AssetsFolder::Choose({}, temp / "bin"), temp / "env");
        // The variable still names "env", and the program's folder is now "env" too, so only this
        // setting can lead to bin/assets.
        Engine::RunSettings::Set("FROSTING_ASSETS", (temp / "bin/assets").string());
        EXPECT_EQ(AssetsFolder::Choose({}, temp / "env"), temp / "bin/assets");
        // Run settings outlive the scope. Left in place, this one would give the last check its
        // expected bin/assets without any search.
        Engine::RunSettings::Clear();
    }
    const ScopedEnvironment noEnv("FROSTING_ASSETS", std::nullopt);
    EXPECT_EQ(AssetsFolder::Choose({}, temp / "bin"), temp / "bin/assets");
}

TEST(AssetsFolder, FindsTheBuildTreeFolderFirstThenTheInstalledOne) {
    const ScopedEnvironment noEnv("FROSTING_ASSETS", std::nullopt);
    struct Case {
        const char* layout;
        std::vector<const char*> folders;
        const char* file;  // a plain file in the way, or null
        const char* expected;
    };
    const Case cases[] = {
        {"build tree", {"bin/assets", "share/frosting/assets"}, nullptr, "bin/assets"},
        {"installed prefix", {"share/frosting/assets"}, nullptr, "share/frosting/assets"},
        {"a file named assets", {"share/frosting/assets"}, "bin/assets", "share/frosting/assets"},
    };
    for (const Case& c : cases) {
        // A fresh folder per case: bin/assets left from the first layout would win in the second.
        const TempFolder temp;
        fs::create_directories(temp / "bin");
        for (const char* folder : c.folders) {
            fs::create_directories(temp / folder);
        }
        if (c.file) {
            std::ofstream(temp / c.file) << "x";
        }
        // SDL reports the program's folder with a trailing slash.
        const fs::path exeDir = (temp / "bin").string() + "/";
        EXPECT_EQ(AssetsFolder::Choose({}, exeDir), temp / c.expected) << c.layout;
    }
}

TEST(AssetsFolder, FallsBackToTheWorkingFolderWithOneLinePerProblem) {
    const TempFolder temp;
    std::ofstream(temp / "not-a-folder") << "x";
    const ScopedEnvironment env("FROSTING_ASSETS", (temp / "not-a-folder").string());
    // The first program folder does not exist and the second is empty; both must end at the same
    // fallback.
    for (const fs::path& exeDir : {temp / "bin", fs::path()}) {
        Engine::LogCapture log;
        EXPECT_EQ(AssetsFolder::Choose({}, exeDir), fs::path("assets")) << exeDir;
        EXPECT_EQ(log.Count("ASSETS: FROSTING_ASSETS"), 1) << exeDir;
        EXPECT_EQ(log.Count("ASSETS: no assets folder beside"), 1) << exeDir;
        // One line for the unusable variable and one for the failed search, with nothing logged
        // besides.
        EXPECT_EQ(log.Lines().size(), 2u) << exeDir;
    }
}

}  // namespace
