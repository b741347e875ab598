/*
 * Checks that a log file which reaches its size limit is moved to a ".1" file and started again,
 * so that at most two files exist. The same rule is tried through an open RotatingFile, through
 * AppendOnce, which keeps no file open between calls, and through the engine's Log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/RotatingFile.h"
#include "engine/platform/AtomicFile.h"
#include "tests/support/TempFolder.h"

namespace {

using Engine::RotatingFile;

TEST(RotatingFile, PastTheLimitTheFileStartsAgainAndKeepsOnePreviousOne) {
    const TestSupport::TempFolder temp;
    const std::string path = (temp / "game.log").string();
    const std::string line(40, 'x');
    RotatingFile file;
    ASSERT_TRUE(file.Open(path, 100));
    for (int i = 0; i < 7; ++i) {
        ASSERT_TRUE(file.Append(line + std::to_string(i) + "\n"));
    }
    file.Close();
    // 41 bytes a line: two fit under 100, the third starts a new file.
    EXPECT_EQ(Engine::ReadFile(path), line + "6\n");
    // The seven lines land as 0-1, 2-3, 4-5 and 6, and each new start replaces the older ".1", so
    // only the last full pair is left.
    EXPECT_EQ(Engine::ReadFile(path + ".1"), line + "4\n" + line + "5\n");
    EXPECT_FALSE(std::filesystem::exists(path + ".2"));
}

TEST(RotatingFile, ARunThatAppendsOnceAtATimeAlsoStaysBounded) {
    const TestSupport::TempFolder temp;
    const std::string path = (temp / "analytics.jsonl").string();
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(RotatingFile::AppendOnce(path, std::string(30, 'a') + "\n", 100));
        EXPECT_LE(std::filesystem::file_size(path), 100u);
    }
    // A line is 31 bytes: three make 93, and a fourth would make 124.
    EXPECT_EQ(std::filesystem::file_size(path + ".1"), 93u);
    // A missing parent folder makes the append fail; it is not created.
    EXPECT_FALSE(RotatingFile::AppendOnce((temp / "no/such/file").string(), "x"));
}

TEST(RotatingFile, TheLogFileIsCappedAtOneMegabyte) {
    const TestSupport::TempFolder temp;
    const std::string path = (temp / "frosting.log").string();
    const std::string text(1000, 'y');
    {
        Engine::LogCapture quiet;
        Engine::Log::OpenFile(path);
        // About 1.5 MB of text passes the limit once, but not twice.
        for (int i = 0; i < 1500; ++i) {
            Engine::Log::Info("{}", text);
        }
        Engine::Log::CloseFile();
    }
    EXPECT_LE(std::filesystem::file_size(path), RotatingFile::LIMIT);
    EXPECT_LE(std::filesystem::file_size(path + ".1"), RotatingFile::LIMIT);
    // A file is given up when the next line does not fit, so it ends less than one line short of
    // the limit.
    EXPECT_GT(std::filesystem::file_size(path + ".1"), RotatingFile::LIMIT - 2000);
}

}  // namespace
