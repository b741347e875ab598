/*
 * Exercises the folder for saved data: Initialize chooses and creates it, Get returns it, and Path
 * joins a file name to it. The chosen folder is shared static state, so Initialize has to succeed
 * before Path is asked, and a later Initialize replaces the earlier choice.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/RunSettings.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

namespace {

using Engine::DataFolder;
using TestSupport::ScopedEnvironment;
using TestSupport::TempFolder;

TEST(DataFolder, CommandLineBeatsEnvironmentBeatsThePerUserFolder) {
    const TempFolder temp;
    // Set for the whole test, so the per-user case lands in the temporary folder and not in the
    // real home.
    const ScopedEnvironment xdg("XDG_DATA_HOME", (temp / "xdg").string());
    {
        const ScopedEnvironment env("FROSTING_DATA_DIR", (temp / "env").string());
        // Neither "cli" nor "nested" exists yet, so missing parents must be created as well.
        ASSERT_TRUE(DataFolder::Initialize((temp / "cli/nested").string()));
        EXPECT_EQ(DataFolder::Get(), temp / "cli/nested");
        EXPECT_TRUE(std::filesystem::is_directory(temp / "cli/nested"));

        ASSERT_TRUE(DataFolder::Initialize());
        EXPECT_EQ(DataFolder::Get(), temp / "env");
        EXPECT_TRUE(std::filesystem::is_directory(temp / "env"));
    }
    const ScopedEnvironment noEnv("FROSTING_DATA_DIR", std::nullopt);
    ASSERT_TRUE(DataFolder::Initialize());
    // SDL's pref path on Linux: $XDG_DATA_HOME/<org>/<app>/.
    EXPECT_EQ(DataFolder::Get(), (temp / "xdg/Orvo/Frosting/").lexically_normal());
    EXPECT_TRUE(std::filesystem::is_directory(temp / "xdg/Orvo/Frosting"));
}

TEST(DataFolder, ReportsAFolderThatCannotBeCreated) {
    const TempFolder temp;
    // A plain file where a parent folder is needed makes creation fail whatever the user's
    // permissions.
    std::ofstream(temp / "file") << "x";
    Engine::LogCapture log;
    EXPECT_FALSE(DataFolder::Initialize((temp / "file/data").string()));
    EXPECT_EQ(log.Count("DATA: cannot create data folder"), 1);
}

TEST(DataFolder, JoinsNamesThatStayInsideAndRefusesTheRest) {
    const TempFolder temp;
    ASSERT_TRUE(DataFolder::Initialize(temp.Path().string()));
    // Two dots count only as a whole path component, so "a..b" and "..hidden" are ordinary names.
    for (const char* name : {"save.dat", "MiniXPromo/list.json", "a..b", "..hidden", "./x"}) {
        const auto path = DataFolder::Path(name);
        ASSERT_TRUE(path) << name;
        EXPECT_EQ(*path, temp / name);
    }
    // "a/.." climbs no higher than the data folder but names the folder itself, not a file in it,
    // and is refused too.
    for (const char* name :
         {"", "/etc/passwd", "/save.dat", "..", "../save.dat", "MiniXPromo/../../x", "a/.."}) {
        Engine::LogCapture log;
        EXPECT_FALSE(DataFolder::Path(name)) << name;
        EXPECT_EQ(log.Count("DATA: refused file name"), 1) << name;
    }
    // The explicit length keeps the NUL inside the name; as a plain C string it would end after
    // "a".
    EXPECT_FALSE(DataFolder::Path(std::string_view("a\0b", 3)));
}

}  // namespace
