#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "tests/support/TempFolder.h"

namespace {

using Engine::AtomicFile;
using Engine::ReadFile;
using TestSupport::TempFolder;

std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Caps the size of files this process may write, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit saved{};
    void (*previousHandler)(int) = nullptr;
};

TEST(AtomicFile, WritesAndReplacesExactBytesLeavingNoTemporaryFile) {
    const TempFolder temp;
    const std::string binary("a\0b\r\n\xff", 6);
    ASSERT_TRUE(AtomicFile::Write(temp / "save.dat", "first version, longer than the next"));
    ASSERT_TRUE(AtomicFile::Write(temp / "save.dat", binary));
    EXPECT_EQ(ReadFile(temp / "save.dat"), binary);
    ASSERT_TRUE(AtomicFile::Write(temp / "empty", ""));
    EXPECT_EQ(ReadFile(temp / "empty"), "");
    EXPECT_EQ(Names(temp.Path()), (std::vector<std::string>{"empty", "save.dat"}));
}

TEST(AtomicFile, AFailedWriteKeepsTheOldFileWhole) {
    const TempFolder temp;
    const std::string old = "the record that must survive";
    ASSERT_TRUE(AtomicFile::Write(temp / "save.dat", old));
    Engine::LogCapture log;
    {
        // The disk "fills up" part-way through the new content.
        const FileSizeLimit limit(8);
        EXPECT_FALSE(AtomicFile::Write(temp / "save.dat", std::string(4096, 'x')));
    }
    EXPECT_EQ(ReadFile(temp / "save.dat"), old);
    EXPECT_EQ(Names(temp.Path()), std::vector<std::string>{"save.dat"});
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("FILE: could not write")) << log.Lines().front();
}

TEST(AtomicFile, ReportsATargetItCannotReplace) {
    const TempFolder temp;
    std::filesystem::create_directory(temp / "folder");
    const struct {
        const char* what;
        std::filesystem::path path;
    } cases[] = {
        {"missing folder", temp / "missing/save.dat"},
        {"target is a folder", temp / "folder"},
    };
    for (const auto& c : cases) {
        Engine::LogCapture log;
        EXPECT_FALSE(AtomicFile::Write(c.path, "data")) << c.what;
        EXPECT_EQ(log.Count("FILE: could not write " + c.path.string()), 1) << c.what;
    }
    EXPECT_TRUE(std::filesystem::is_directory(temp / "folder"));
    EXPECT_EQ(Names(temp.Path()), std::vector<std::string>{"folder"});
}

TEST(AtomicFile, ReadFileSaysWhyItReadNothing) {
    const TempFolder temp;
    ASSERT_TRUE(AtomicFile::Write(temp / "big", std::string(100, 'x')));
    const struct {
        const char* what;
        std::filesystem::path path;
        size_t limit;
        const char* reason;
    } cases[] = {
        {"missing", temp / "none", 1000, "No such file"},
        {"a folder", temp.Path(), 1000, "Is a directory"},
        {"over the limit", temp / "big", 99, "larger than 99 bytes"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ReadFile(c.path, &error, c.limit)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
    EXPECT_EQ(ReadFile(temp / "big", nullptr, 100), std::string(100, 'x'));
}

}  // namespace
