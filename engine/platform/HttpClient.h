#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/MainThreadQueue.h"

namespace Engine {

/// The outcome of one GET.
struct HttpResponse {
    /// HTTP status code; 0 when no response arrived.
    long status = 0;
    std::string body;
    /// Empty on success (a 2xx status); otherwise one line saying what went wrong.
    std::string error;

    bool Ok() const { return error.empty(); }
};

/// HTTP(S) GET downloads on worker threads; results come back on the main thread through a
/// MainThreadQueue. TLS certificates and host names are verified; redirects stay on http(s).
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    /// Added to a download's file name while its body arrives.
    static constexpr const char* PART_SUFFIX = ".part";

    explicit HttpClient(MainThreadQueue& queue = MainThreadQueue::Main());
    /// Cancels transfers in flight and waits for their threads; their callbacks never run.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Starts a GET of an http or https `url` that may take `timeoutSeconds` (> 0) in all and
    /// bring at most `maxBytes` of body. `callback` runs exactly once, on a later Drain of the
    /// queue, also when the address is refused or the transfer fails.
    void Get(std::string url, double timeoutSeconds, size_t maxBytes, Callback callback);
    /// A GET like the one above whose body streams into `file` + PART_SUFFIX, renamed to `file`
    /// only once it is complete: a failed or cut transfer leaves no `file` and no part behind
    /// (an older `file` stays). The response's body is empty; `error` also tells of a file
    /// that could not be written.
    void Download(std::string url, std::filesystem::path file, double timeoutSeconds,
                  size_t maxBytes, Callback callback);
    /// Transfers whose worker thread has not finished yet.
    size_t InFlight() const;
    /// Deletes the part files in `folder`, each with one log line: those a killed process
    /// left. Only for a folder none of this process's downloads writes to yet.
    static void RemoveParts(const std::filesystem::path& folder);

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };

    /// Runs `transfer` on a worker thread and posts its response to `callback`.
    void Start(std::string url, double timeoutSeconds, Callback callback,
               std::function<HttpResponse(const std::string& url, double timeout)> transfer);
    void Fail(Callback callback, std::string error);
    void JoinFinished();

    MainThreadQueue& queue;
    std::atomic<bool> cancelled{false};
    mutable std::mutex mutex;
    std::vector<Worker> workers;
};

}  // namespace Engine
