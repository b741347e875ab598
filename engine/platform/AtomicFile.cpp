/*
 * Replaces whole files by way of a temporary neighbour, and reads files back with a size limit. A
 * write goes to a fresh temporary name, is synced and closed, then renamed over the target and
 * followed by a sync of the folder; in this order the target's name leads to the old content or to
 * the new, not to a partial file. The temporary's name carries the writer's process id, by which
 * RemoveLeftovers tells an abandoned file from one in use. One locked set, shared by the writes,
 * remembers which paths are failing.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <ctime>
#include <mutex>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"

namespace Engine {
namespace {

// Closes on scope exit; Release() hands the descriptor back for a checked close.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    ~FileDescriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    // A copy would close the same descriptor twice, the second time perhaps hitting a file opened
    // since under that number.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd; }
    // Leaves -1 behind, which the destructor skips.
    int Release() { return std::exchange(fd, -1); }

private:
    int fd;
};

// Has to be called right after the failed call, before another one changes errno.
std::string ErrnoText() {
    return std::strerror(errno);
}

// A write may take only part of the bytes: of 10000 given, a return of 4096 leaves 5904 for the
// next round. An interrupted call is repeated; a return of 0 counts as failure, since the loop
// might otherwise spin forever. Empty input succeeds at once.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

constexpr std::string_view TEMPORARY_MARK = ".tmp-";

// A name no other writer in this process or another one uses at the same moment.
std::filesystem::path TemporaryName(const std::filesystem::path& path) {
    static Global<SerialCounter> counter;
    std::filesystem::path temp = path;
    // For "save.dat" in process 123 this gives "save.dat.tmp-123-" and the counter's number.
    // IsLeftover parses this layout, so the two must change together. The temporary stays in the
    // target's folder because rename cannot cross file systems.
    temp += fmt::format("{}{}-{}", TEMPORARY_MARK, ::getpid(), counter->Take());
    return temp;
}

// Notes whether the last write of `path` failed; true when this failure is the first in a row.
// A folder that stays unwritable would otherwise log the same line on every change.
bool FirstFailure(const std::filesystem::path& path, bool failed) {
    struct Failing {
        std::mutex mutex;
        std::set<std::filesystem::path> paths;
    };
    static Global<Failing> failing;
    std::lock_guard lock(failing->mutex);
    // The insert reports true only for a path not yet in the set; a success erases the path, so
    // that the next failure is logged again.
    return failed ? failing->paths.insert(path).second : (failing->paths.erase(path), false);
}

// A temporary of TemporaryName whose writer process is gone.
bool IsLeftover(std::string_view name) {
    // The last mark counts, as the target's own name may contain one. "save.dat.tmp-123-7" leaves
    // "123-7", from which 123 is read with `end` on the second "-".
    const size_t mark = name.rfind(TEMPORARY_MARK);
    if (mark == std::string_view::npos) {
        return false;
    }
    const std::string_view rest = name.substr(mark + TEMPORARY_MARK.size());
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
    const char* last = rest.data() + rest.size();
    // Zero and negative numbers are refused because kill takes them for groups of processes.
    if (error != std::errc() || end == rest.data() || end == last || *end != '-' || pid <= 0) {
        return false;
    }
    // Signal 0 sends nothing and only tests whether the process exists. ESRCH means it is gone,
    // while EPERM means it runs but belongs to another user.
    return pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
}

// "save.dat.damaged-20260130-091542", then "-2", "-3"… for the first name not yet taken.
std::filesystem::path FreeDamagedName(const std::filesystem::path& path) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::filesystem::path base = path;
    // tm_year counts from 1900 and tm_mon from 0, hence the additions.
    base += fmt::format(".damaged-{:04}{:02}{:02}-{:02}{:02}{:02}", utc.tm_year + 1900,
                        utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    std::filesystem::path name = base;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(name, ec); ++n) {
        name = base;
        name += fmt::format("-{}", n);
    }
    return name;
}

// Writes and syncs the temporary file; the reason of a failure goes to `error`.
bool WriteTemporary(const std::filesystem::path& temp, std::string_view bytes, std::string& error) {
    // O_EXCL refuses a name that already exists instead of writing into that file.
    FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (fd.Get() < 0) {
        error = "cannot create temporary file: " + ErrnoText();
        return false;
    }
    if (!WriteAll(fd.Get(), bytes)) {
        error = "write failed: " + ErrnoText();
        return false;
    }
    if (::fsync(fd.Get()) != 0) {
        error = "flush failed: " + ErrnoText();
        return false;
    }
    // Released first, so that the destructor does not close the number again, even when this close
    // reports an error.
    if (::close(fd.Release()) != 0) {
        error = "close failed: " + ErrnoText();
        return false;
    }
    return true;
}

// Makes the rename itself durable; file systems without folder sync report EINVAL.
bool SyncFolder(const std::filesystem::path& folder, std::string& error) {
    // A bare name such as "save.dat" has an empty parent, which stands for the working folder.
    FileDescriptor fd(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0 || (::fsync(fd.Get()) != 0 && errno != EINVAL)) {
        error = "folder sync failed: " + ErrnoText();
        return false;
    }
    return true;
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path temp = TemporaryName(path);
    std::string error;
    bool written = WriteTemporary(temp, bytes, error);
    if (written && ::rename(temp.c_str(), path.c_str()) != 0) {
        error = "rename failed: " + ErrnoText();
        written = false;
    }
    if (!written) {
        ::unlink(temp.c_str());
        if (FirstFailure(path, true)) {
            Log::Error("FILE: could not write {}: {}", path.string(), error);
        }
        return false;
    }
    FirstFailure(path, false);
    // The rename is done by now, so false from here means that the new content is in place but may
    // not survive a power loss.
    if (!SyncFolder(path.parent_path(), error)) {
        Log::Error("FILE: wrote {} but {}", path.string(), error);
        return false;
    }
    return true;
}

std::optional<std::filesystem::path> AtomicFile::KeepAside(const std::filesystem::path& path) {
    const std::filesystem::path kept = FreeDamagedName(path);
    if (::rename(path.c_str(), kept.c_str()) != 0) {
        Log::Error("FILE: could not keep {} aside: {}", path.string(), ErrnoText());
        return std::nullopt;
    }
    return kept;
}

void AtomicFile::RemoveLeftovers(const std::filesystem::path& folder) {
    std::error_code ec;
    // A folder that cannot be opened sets `ec` and gives an empty loop. Subfolders are not
    // entered.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (IsLeftover(entry.path().filename().string()) &&
            std::filesystem::remove(entry.path(), ec)) {
            Log::Info("FILE: removed {}, left by an interrupted write", entry.path().string());
        }
    }
}

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string* error,
                                    size_t maxBytes) {
    auto fail = [error](std::string reason) -> std::optional<std::string> {
        if (error) {
            *error = std::move(reason);
        }
        return std::nullopt;
    };
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        return fail(ErrnoText());
    }
    std::string bytes;
    char buffer[16 * 1024];
    while (true) {
        const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return fail(ErrnoText());
        }
        if (n == 0) {
            return bytes;
        }
        // Checked before appending, so the string does not grow past the limit; a file of exactly
        // `maxBytes` passes.
        if (bytes.size() + static_cast<size_t>(n) > maxBytes) {
            return fail(fmt::format("larger than {} bytes", maxBytes));
        }
        bytes.append(buffer, static_cast<size_t>(n));
    }
}

}  // namespace Engine
