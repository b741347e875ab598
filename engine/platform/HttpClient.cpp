/*
 * Fetches http and https addresses on worker threads, one per request, and posts each result to
 * the queue given to the constructor. Get and Download differ only in the transfer they hand to
 * Start, which checks the request, starts the worker and stores it beside a flag the worker sets
 * when done. Refused requests report through the same queue. Finished threads are joined at the
 * next Start, the remaining ones in the destructor, which first sets the cancel flag shared with
 * the transfers.
 */
#include "engine/platform/HttpClient.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/curl/CurlGet.h"

namespace Engine {
namespace {

// A day is far beyond any download of the game; it also keeps curl's millisecond count sane.
constexpr double MAX_TIMEOUT_SECONDS = 24 * 60 * 60;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() > prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

bool IsHttpAddress(std::string_view url) {
    return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

// Streams the body into a part file beside `file`, synced and renamed over it only when the
// whole body arrived; otherwise the part goes.
HttpResponse DownloadToFile(const std::string& url, const std::filesystem::path& file,
                            double timeoutSeconds, size_t maxBytes,
                            const std::atomic<bool>& cancelled) {
    std::filesystem::path part = file;
    // RemoveParts finds these files by path.extension(), which begins at the last dot, so the
    // suffix must stay a single extension with its dot.
    part += HttpClient::PART_SUFFIX;
    HttpResponse response;
    std::FILE* sink = std::fopen(part.c_str(), "wb");
    if (!sink) {
        response.error = fmt::format("cannot write {}: {}", part.string(), std::strerror(errno));
        return response;
    }
    response = CurlGet(url, timeoutSeconds, maxBytes, cancelled, sink);
    // fflush hands the stdio buffer to the system and fsync brings it to disk. Closing is a
    // statement of its own so that it happens even when these fail.
    const bool written = std::fflush(sink) == 0 && ::fsync(::fileno(sink)) == 0;
    const bool closed = std::fclose(sink) == 0;
    std::error_code ec;
    // The transfer's own error is kept rather than overwritten. The steps below rely on a set
    // error making Ok() false.
    if (response.Ok() && (!written || !closed)) {
        response.error = fmt::format("cannot write {}", part.string());
    }
    if (response.Ok()) {
        std::filesystem::rename(part, file, ec);
        if (ec) {
            response.error = fmt::format("cannot rename {}: {}", part.string(), ec.message());
        }
    }
    if (!response.Ok()) {
        std::filesystem::remove(part, ec);
    }
    return response;
}

}  // namespace

HttpClient::HttpClient(MainThreadQueue& queue) : queue(queue) {}

HttpClient::~HttpClient() {
    // Set before joining, so that workers which have not posted yet skip their callback. The
    // worker's own code does not take this mutex; if it did, joining under the lock could hang.
    cancelled = true;
    std::lock_guard lock(mutex);
    for (Worker& worker : workers) {
        worker.thread.join();
    }
}

void HttpClient::Get(std::string url, double timeoutSeconds, size_t maxBytes, Callback callback) {
    Start(std::move(url), timeoutSeconds, std::move(callback),
          [this, maxBytes](const std::string& address, double timeout) {
              return CurlGet(address, timeout, maxBytes, cancelled);
          });
}

void HttpClient::Download(std::string url, std::filesystem::path file, double timeoutSeconds,
                          size_t maxBytes, Callback callback) {
    Start(std::move(url), timeoutSeconds, std::move(callback),
          [this, file = std::move(file), maxBytes](const std::string& address, double timeout) {
              return DownloadToFile(address, file, timeout, maxBytes, cancelled);
          });
}

void HttpClient::Start(std::string url, double timeoutSeconds, Callback callback,
                       std::function<HttpResponse(const std::string&, double)> transfer) {
    // Keeps ended threads from piling up in the list over many requests.
    JoinFinished();
    if (!IsHttpAddress(url)) {
        Fail(std::move(callback), "only http and https addresses are fetched");
        return;
    }
    // Written as a negation so that NaN, which is not greater than 0, is refused too.
    if (!(timeoutSeconds > 0)) {
        Fail(std::move(callback), "the timeout must be positive");
        return;
    }
    // An infinite timeout passes the check above and becomes 86400 seconds here.
    timeoutSeconds = std::min(timeoutSeconds, MAX_TIMEOUT_SECONDS);
    // Shared by the worker and its list entry, so the flag stays valid while the vector moves its
    // entries.
    auto finished = std::make_shared<std::atomic<bool>>(false);
    // The worker may use `this`: the destructor joins it.
    auto work = [this, url = std::move(url), timeoutSeconds, transfer = std::move(transfer),
                 callback, finished] {
        HttpResponse response = transfer(url, timeoutSeconds);
        // The result is posted before the flag is set: a worker that InFlight no longer counts has
        // its result in the queue already, unless it was cancelled.
        if (!cancelled) {
            queue.Post([callback, response = std::move(response)] { callback(response); });
        }
        finished->store(true);
    };
    std::lock_guard lock(mutex);
    // Were push_back to fail on allocation with the thread running, it would destroy a joinable
    // std::thread, which ends the program.
    workers.reserve(workers.size() + 1);  // so that a started thread is always stored
    try {
        workers.push_back({std::thread(std::move(work)), finished});
    } catch (const std::system_error& e) {
        // The worker's function holds a copy of the callback, so the original is still here to
        // report the failure.
        Fail(std::move(callback), std::string("could not start a worker thread: ") + e.what());
    }
}

size_t HttpClient::InFlight() const {
    std::lock_guard lock(mutex);
    return static_cast<size_t>(std::count_if(workers.begin(), workers.end(),
                                             [](const Worker& w) { return !w.finished->load(); }));
}

// A part file does not tell who is writing it, so call this before downloads into `folder` start:
// a running one would lose its part.
void HttpClient::RemoveParts(const std::filesystem::path& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::filesystem::path& path = entry.path();
        if (path.extension() == PART_SUFFIX && entry.is_regular_file(ec) &&
            std::filesystem::remove(path, ec)) {
            Log::Info("HTTP: removed {}, left by an interrupted download", path.string());
        }
    }
}

// Posts the failure instead of calling back directly, so errors and results reach the caller by
// the same route.
void HttpClient::Fail(Callback callback, std::string error) {
    queue.Post([callback = std::move(callback), error = std::move(error)] {
        HttpResponse response;
        response.error = error;
        callback(response);
    });
}

void HttpClient::JoinFinished() {
    std::lock_guard lock(mutex);
    // Running workers move to the front, and the tail is joined and then erased, in that order
    // because a std::thread must not be destroyed unjoined. Setting the flag is the worker's last
    // step, so these joins wait only for the thread to end.
    auto done = std::stable_partition(workers.begin(), workers.end(),
                                      [](const Worker& w) { return !w.finished->load(); });
    for (auto it = done; it != workers.end(); ++it) {
        it->thread.join();
    }
    workers.erase(done, workers.end());
}

}  // namespace Engine
