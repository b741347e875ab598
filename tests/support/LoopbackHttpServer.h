#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace TestSupport {

/// What the server answers on one path.
struct LoopbackResponse {
    int status = 200;
    std::string body;
    /// Extra header lines, e.g. {"Location", "/other"}.
    std::vector<std::pair<std::string, std::string>> headers;
    /// Sends the body in chunks without a Content-Length.
    bool chunked = false;
    /// Waits this long before answering.
    std::chrono::milliseconds delay{0};
    /// Hangs up after this many bytes of the body (a transfer cut half-way); the head still
    /// announces the whole body.
    size_t cutAfter = SIZE_MAX;
};

/// A tiny HTTP/1.1 server for tests: 127.0.0.1 only, an ephemeral port, one connection at a
/// time, "Connection: close". It stops when destroyed or, at the latest, after `lifetime`.
class LoopbackHttpServer {
public:
    explicit LoopbackHttpServer(std::chrono::seconds lifetime = std::chrono::seconds(60));
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    /// Answers GET `path` with `response`; other paths get 404.
    void Route(std::string path, LoopbackResponse response);
    /// "http://127.0.0.1:PORT" + path.
    std::string Url(std::string_view path) const;
    /// Requests answered so far.
    int RequestCount() const { return requests.load(); }

private:
    void Serve(std::chrono::steady_clock::time_point deadline);
    void Answer(int client);
    bool Wait(int client, std::chrono::milliseconds delay) const;

    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping{false};
    std::atomic<int> requests{0};
    std::mutex mutex;
    std::map<std::string, LoopbackResponse> routes;
    std::thread thread;
};

}  // namespace TestSupport
