/*
 * Serves canned HTTP answers to tests from a background thread. The constructor binds a loopback
 * port and starts Serve, which accepts one client at a time and hands it to Answer; that reads the
 * path, looks up the route, waits out the delay and sends head and body. A test may call Route
 * while the thread runs, since the mutex guards the route table; the stop flag and the request
 * count are atomic.
 */
#include "tests/support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace TestSupport {
namespace {

constexpr int POLL_MS = 20;
constexpr size_t MAX_REQUEST = 16 * 1024;
constexpr size_t CHUNK = 1024;

// send may take only part of the bytes, so the rest goes out in further rounds. MSG_NOSIGNAL turns
// a client that hung up into a false result instead of a SIGPIPE, which by default ends the
// process.
bool SendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// The request's path, or empty when no complete request head arrived in time.
std::string ReadRequestPath(int client) {
    std::string head;
    char buffer[2048];
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < MAX_REQUEST) {
        pollfd p{client, POLLIN, 0};
        if (::poll(&p, 1, 2000) <= 0) {
            return {};
        }
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) {
            return {};
        }
        head.append(buffer, static_cast<size_t>(n));
    }
    // "GET /path HTTP/1.1"
    const size_t start = head.find(' ');
    // For "GET /a HTTP/1.1" start is 3 and end is 6, which gives the two characters "/a".
    const size_t end = head.find(' ', start + 1);
    if (head.rfind("GET ", 0) != 0 || end == std::string::npos) {
        return {};
    }
    return head.substr(start + 1, end - start - 1);
}

std::string Head(const LoopbackResponse& response) {
    std::string head = fmt::format("HTTP/1.1 {} Test\r\nConnection: close\r\n", response.status);
    head += response.chunked ? "Transfer-Encoding: chunked\r\n"
                             : fmt::format("Content-Length: {}\r\n", response.body.size());
    for (const auto& [name, value] : response.headers) {
        head += fmt::format("{}: {}\r\n", name, value);
    }
    return head + "\r\n";
}

bool SendChunked(int client, std::string_view body) {
    // A body of 2500 bytes goes out as pieces of 1024, 1024 and 452 bytes, with the sizes 400, 400
    // and 1c4 in hex. An empty body sends just the closing zero chunk.
    for (size_t at = 0; at < body.size(); at += CHUNK) {
        const std::string_view piece = body.substr(at, CHUNK);
        if (!SendAll(client, fmt::format("{:x}\r\n", piece.size())) || !SendAll(client, piece) ||
            !SendAll(client, "\r\n")) {
            return false;
        }
    }
    return SendAll(client, "0\r\n\r\n");
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(std::chrono::seconds lifetime) {
    listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname reads back below.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listener, 8) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // The destructor does not run when the constructor throws, so the socket has to be closed
        // here.
        if (listener >= 0) {
            ::close(listener);
        }
        throw std::runtime_error("loopback server: cannot listen on 127.0.0.1");
    }
    port = ntohs(address.sin_port);
    thread =
        std::thread(&LoopbackHttpServer::Serve, this, std::chrono::steady_clock::now() + lifetime);
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // The thread is joined before the listener is closed, because Serve keeps polling that
    // descriptor until it ends.
    stopping = true;
    thread.join();
    ::close(listener);
}

void LoopbackHttpServer::Route(std::string path, LoopbackResponse response) {
    std::lock_guard lock(mutex);
    routes.insert_or_assign(std::move(path), std::move(response));
}

std::string LoopbackHttpServer::Url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", port, path);
}

void LoopbackHttpServer::Serve(std::chrono::steady_clock::time_point deadline) {
    while (!stopping && std::chrono::steady_clock::now() < deadline) {
        pollfd p{listener, POLLIN, 0};
        // The short timeout lets the loop look at the stop flag and the deadline about every 20 ms
        // while no client comes.
        if (::poll(&p, 1, POLL_MS) <= 0) {
            continue;
        }
        const int client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client >= 0) {
            Answer(client);
            ::close(client);
        }
    }
}

void LoopbackHttpServer::Answer(int client) {
    const std::string path = ReadRequestPath(client);
    if (path.empty()) {
        return;
    }
    LoopbackResponse response{.status = 404,
                              .body = "not found",
                              .headers = {},
                              .chunked = false,
                              .delay = {},
                              .cutAfter = SIZE_MAX};
    {
        // The response is copied under the lock, so a long delay or a slow send does not block
        // Route.
        std::lock_guard lock(mutex);
        if (auto it = routes.find(path); it != routes.end()) {
            response = it->second;
        }
    }
    // Counted before the delay and the send, so 404s and requests whose client gives up early
    // count too.
    ++requests;
    if (!Wait(client, response.delay)) {
        return;
    }
    if (!SendAll(client, Head(response))) {
        return;
    }
    if (response.chunked) {
        SendChunked(client, response.body);
    } else {
        SendAll(client, std::string_view(response.body).substr(0, response.cutAfter));
    }
}

// Waits in short slices; gives up when the server stops or the client hangs up (a timeout).
bool LoopbackHttpServer::Wait(int client, std::chrono::milliseconds delay) const {
    const auto until = std::chrono::steady_clock::now() + delay;
    while (std::chrono::steady_clock::now() < until) {
        pollfd p{client, POLLRDHUP, 0};
        if (stopping || (::poll(&p, 1, POLL_MS) > 0 && p.revents != 0)) {
            return false;
        }
    }
    return true;
}

}  // namespace TestSupport
