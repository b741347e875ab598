/*
 * Runs file writing, reading, setting aside and clean-up against a real temporary folder. Most
 * checks compare both the content and the folder listing, because a leftover temporary file shows
 * only in the listing. Failures are provoked through the system itself, with a file size limit, a
 * missing parent folder or a folder in the target's place. The clean-up test also needs the id of
 * a process that has ended, and it goes through DataFolder::Initialize, which does the removal.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "tests/support/TempFolder.h"

namespace {

using Engine::AtomicFile;
using Engine::ReadFile;
using TestSupport::TempFolder;

// Sorted because directory_iterator promises no order, which lets callers compare the result with
// a fixed list. Subfolders are listed too, but not entered.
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
        // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
        // write fail with an error that the code under test can handle.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved;
        // Only the soft limit is lowered. Lowering the hard one could not be undone by an
        // unprivileged process.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes back up before the signal handler returns, so no write in between can
        // meet the low limit with the default action.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit saved{};
    void (*previousHandler)(int) = nullptr;
};

TEST(AtomicFile, WritesAndReplacesExactBytesLeavingNoTemporaryFile) {
    const TempFolder temp;
    // The explicit length of 6 keeps the bytes after the embedded zero; built from the bare
    // literal, the string would end after "a".
    const std::string binary("a\0b\r\n\xff", 6);
    ASSERT_TRUE(AtomicFile::Write(temp / "save.dat", "first version, longer than the next"));
    ASSERT_TRUE(AtomicFile::Write(temp / "save.dat", binary));
    EXPECT_EQ(ReadFile(temp / "save.dat"), binary);
    // An empty file reads back as an empty string, which differs from the empty result of a failed
    // read.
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
        // 4096 bytes against a limit of 8 makes the write fail after it has begun. The limit
        // covers every file the process writes, so its scope closes before the results are
        // examined.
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
    // In the second case the parent folder is writable, so a temporary file may already exist when
    // replacing the target fails. The listing at the end shows that none stays behind.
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
    // The limit is inclusive: the 100-byte file is refused at 99 and read at 100. A null error
    // pointer is allowed.
    EXPECT_EQ(ReadFile(temp / "big", nullptr, 100), std::string(100, 'x'));
}

}  // namespace

namespace {

std::vector<std::string> NamesStartingWith(const std::filesystem::path& folder,
                                           const std::string& prefix) {
    std::vector<std::string> names = Names(folder);
    std::erase_if(names, [&](const std::string& n) { return !n.starts_with(prefix); });
    return names;
}

TEST(AtomicFile, KeepsEveryDamagedCopyUnderItsOwnName) {
    const TempFolder temp;
    const auto file = temp / "save.dat";
    std::vector<std::string> kept;
    for (const char* content : {"first", "second", "third"}) {
        // The file is written anew in each round because KeepAside moves it away and leaves
        // nothing under the old name.
        ASSERT_TRUE(AtomicFile::Write(file, content));
        const auto aside = AtomicFile::KeepAside(file);
        ASSERT_TRUE(aside) << content;
        EXPECT_EQ(ReadFile(*aside), content);
        kept.push_back(aside->filename().string());
    }
    EXPECT_FALSE(std::filesystem::exists(file));
    // Three in the same second or two, none over another.
    EXPECT_EQ(NamesStartingWith(temp.Path(), "save.dat.damaged-").size(), 3u);
    EXPECT_NE(kept[0], kept[1]);
    EXPECT_NE(kept[1], kept[2]);

    Engine::LogCapture log;
    EXPECT_FALSE(AtomicFile::KeepAside(temp / "gone.dat"));
    EXPECT_EQ(log.Count("FILE: could not keep"), 1);
}

// The failure log is held back across calls: three failures give one line, a successful write arms
// it again, and the next failure brings the count to 2.
TEST(AtomicFile, AFolderThatStaysUnwritableIsLoggedOnceUntilAWriteWorks) {
    const TempFolder temp;
    const auto file = temp / "missing/save.dat";
    Engine::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(AtomicFile::Write(file, "data"));
    }
    EXPECT_EQ(log.Count("FILE: could not write"), 1);
    std::filesystem::create_directory(temp / "missing");
    EXPECT_TRUE(AtomicFile::Write(file, "data"));
    std::filesystem::remove_all(temp / "missing");
    EXPECT_FALSE(AtomicFile::Write(file, "data"));
    EXPECT_EQ(log.Count("FILE: could not write"), 2);
}

// A process id that was in use a moment ago and is free now.
pid_t FinishedProcess() {
    const pid_t child = fork();
    // The child leaves through _exit, which skips the exit handlers and the buffered output it
    // inherited from the test process.
    if (child == 0) {
        _exit(0);
    }
    // Until the parent has waited for it, an ended child still occupies its process id and would
    // look alive.
    waitpid(child, nullptr, 0);
    return child;
}

TEST(AtomicFile, StartingOnTheFolderRemovesTemporariesOfKilledWriters) {
    const TempFolder temp;
    const pid_t dead = FinishedProcess();
    const std::vector<std::string> stale = {fmt::format("save.dat.tmp-{}-0", dead),
                                            fmt::format("settings.json.tmp-{}-7", dead)};
    // These must survive: a temporary carrying the id of this running process, and names that lack
    // a complete process id and counter after ".tmp-".
    const std::vector<std::string> kept = {
        "save.dat", fmt::format("save.dat.tmp-{}-1", getpid()),  // a write of this process
        "notes.tmp-x", "save.dat.tmp-", "save.dat.tmp-12"};
    for (const auto& names : {stale, kept}) {
        for (const std::string& name : names) {
            std::ofstream(temp / name) << "x";
        }
    }
    ASSERT_TRUE(Engine::DataFolder::Initialize(temp.Path().string()));
    std::vector<std::string> expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(temp.Path()), expected);
}

}  // namespace
