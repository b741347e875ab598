/*
 * Runs HttpClient against a server on the loopback interface and checks the status, body and error
 * of its answers. Get and Download return at once; the outcome waits in a MainThreadQueue, and the
 * callback runs when the test drains that queue, as the frame loop would. A test therefore starts
 * a transfer, drains until its result is filled, and then inspects it. Queue and server are
 * declared before the client, so the client is destroyed first.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/core/AssetReader.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/RunSettings.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TempFolder.h"

namespace {

using Engine::HttpClient;
using Engine::HttpResponse;
using Engine::MainThreadQueue;
using TestSupport::LoopbackHttpServer;
using TestSupport::LoopbackResponse;
using namespace std::chrono_literals;

// Drains the queue like the frame loop until the callback ran (or a generous deadline passed).
std::optional<HttpResponse> Await(MainThreadQueue& queue, const std::optional<HttpResponse>& slot) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    // The slot is the caller's own variable, filled by its callback inside Drain on this same
    // thread, so it can be read here without a lock.
    while (!slot && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(5ms);
        queue.Drain();
    }
    return slot;
}

std::optional<HttpResponse> Fetch(HttpClient& client, MainThreadQueue& queue,
                                  const std::string& url, double timeout, size_t maxBytes) {
    std::optional<HttpResponse> result;
    int calls = 0;
    client.Get(url, timeout, maxBytes, [&](const HttpResponse& r) {
        result = r;
        ++calls;
    });
    Await(queue, result);
    // Await stops at the first answer; one more drain lets a wrongly repeated callback show up in
    // the count.
    queue.Drain();
    EXPECT_LE(calls, 1) << "callback ran more than once";
    return result;
}

LoopbackResponse Body(int status, std::string body, bool chunked = false) {
    LoopbackResponse r;
    r.status = status;
    r.body = std::move(body);
    r.chunked = chunked;
    return r;
}

TEST(HttpClient, ReportsEachOutcomeOfAGet) {
    LoopbackHttpServer server;
    server.Route("/config.json", Body(200, R"({"ok":true})"));
    server.Route("/chunked", Body(200, std::string(5000, 'c'), true));
    server.Route("/big", Body(200, std::string(5000, 'b')));
    server.Route("/big-chunked", Body(200, std::string(5000, 'b'), true));
    LoopbackResponse slow = Body(200, "late");
    // Ten times the 0.3 s timeout its case allows, so the client gives up well before the answer
    // comes.
    slow.delay = 3s;
    server.Route("/slow", slow);
    LoopbackResponse toFile = Body(302, "");
    // A redirect that leaves HTTP must not be followed: the answer keeps status 302 and an error,
    // and no local file is read.
    toFile.headers = {{"Location", "file:///etc/passwd"}};
    server.Route("/to-file", toFile);
    LoopbackResponse moved = Body(301, "");
    moved.headers = {{"Location", "/config.json"}};
    server.Route("/moved", moved);

    // The size limit is inclusive: 5000 bytes pass a limit of 5000 and fail one of 4999, whether
    // the body is sent chunked or not. A body over the limit is dropped whole, though the status
    // 200 is still reported.
    const struct {
        const char* path;
        double timeout;
        size_t maxBytes;
        long status;
        std::string body;
        const char* error;  // empty: success
    } cases[] = {
        {"/config.json", 5, 1000, 200, R"({"ok":true})", ""},
        {"/moved", 5, 1000, 200, R"({"ok":true})", ""},
        {"/chunked", 5, 5000, 200, std::string(5000, 'c'), ""},
        {"/missing", 5, 1000, 404, "not found", "HTTP status 404"},
        {"/slow", 0.3, 1000, 0, "", "timed out"},
        {"/big", 5, 4999, 200, "", "body larger than 4999 bytes"},
        {"/big-chunked", 5, 4999, 200, "", "body larger than 4999 bytes"},
        {"/to-file", 5, 1000, 302, "", "Protocol \"file\" not supported"},
    };
    MainThreadQueue queue;
    HttpClient client(queue);
    // One client serves the whole table, so a failed transfer must not spoil the ones after it.
    for (const auto& c : cases) {
        const auto r = Fetch(client, queue, server.Url(c.path), c.timeout, c.maxBytes);
        ASSERT_TRUE(r) << c.path << ": no callback";
        EXPECT_EQ(r->status, c.status) << c.path;
        EXPECT_EQ(r->body, c.body) << c.path;
        // Carries the success rows: searching for an empty text matches at position 0 of any
        // string, so the next check passes there whatever the error says.
        EXPECT_EQ(r->Ok(), std::string_view(c.error).empty()) << c.path << ": " << r->error;
        EXPECT_NE(r->error.find(c.error), std::string::npos) << c.path << ": " << r->error;
    }
}

TEST(HttpClient, AnswersOnlyOnTheMainThreadAtADrain) {
    LoopbackHttpServer server;
    server.Route("/a", Body(200, "a"));
    MainThreadQueue queue;
    HttpClient client(queue);
    std::optional<HttpResponse> result;
    std::thread::id ranOn;
    client.Get(server.Url("/a"), 5, 100, [&](const HttpResponse& r) {
        result = r;
        ranOn = std::this_thread::get_id();
    });
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    // Waits on the client's own count and leaves the queue alone, so the transfer ends with its
    // answer still undelivered.
    while (client.InFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_FALSE(result) << "the callback ran without a drain";
    // The finished answer is parked here, and only the drain below hands it over.
    EXPECT_EQ(queue.Pending(), 1u);
    queue.Drain();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->body, "a");
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(HttpClient, ADownloadAppearsOnlyWhenItsWholeBodyArrived) {
    namespace fs = std::filesystem;
    const std::string clip(40000, 'v');
    LoopbackHttpServer server;
    server.Route("/clip", Body(200, clip));
    LoopbackResponse cut = Body(200, clip);
    // The connection ends after 20000 of the 40000 bytes. The wording of that error is left open
    // by the empty text in its row.
    cut.cutAfter = clip.size() / 2;
    server.Route("/cut", cut);
    server.Route("/big", Body(200, clip));

    const struct {
        const char* path;
        size_t maxBytes;
        bool ok;
        const char* error;
    } cases[] = {
        {"/clip", 50000, true, ""},
        {"/cut", 50000, false, ""},
        {"/missing", 50000, false, "HTTP status 404"},
        {"/big", 30000, false, "body larger than 30000 bytes"},
    };
    MainThreadQueue queue;
    HttpClient client(queue);
    TestSupport::TempFolder temp;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const fs::path file = temp / "video.mp4";
        // Each round starts from a known earlier file, so a failed download can be seen to leave
        // it untouched.
        ASSERT_TRUE(Engine::AtomicFile::Write(file, "old"));
        std::optional<HttpResponse> result;
        client.Download(server.Url(c.path), file, 5, c.maxBytes,
                        [&](const HttpResponse& r) { result = r; });
        ASSERT_TRUE(Await(queue, result));
        EXPECT_EQ(result->Ok(), c.ok) << result->error;
        EXPECT_NE(result->error.find(c.error), std::string::npos) << result->error;
        // A download's bytes go to the file, so the response carries none, even on success.
        EXPECT_TRUE(result->body.empty());
        EXPECT_EQ(Engine::ReadFile(file), c.ok ? clip : "old") << "only a whole body replaces it";
        // No partial file may stay behind, whether the download succeeded or failed.
        EXPECT_FALSE(fs::exists(temp / "video.mp4.part"));
    }
    std::optional<HttpResponse> result;
    // The parent folder does not exist, and the client reports that as an error instead of
    // creating it.
    client.Download(server.Url("/clip"), temp / "no-folder" / "video.mp4", 5, 50000,
                    [&](const HttpResponse& r) { result = r; });
    ASSERT_TRUE(Await(queue, result));
    EXPECT_NE(result->error.find("cannot write"), std::string::npos) << result->error;
}

TEST(HttpClient, RefusesAddressesThatAreNotHttp) {
    MainThreadQueue queue;
    HttpClient client(queue);
    for (const char* url : {"", "ftp://127.0.0.1/x", "file:///etc/passwd", "127.0.0.1/x", "http://",
                            "gopher://127.0.0.1/", "javascript:alert(1)"}) {
        const auto r = Fetch(client, queue, url, 5, 100);
        ASSERT_TRUE(r) << url;
        EXPECT_FALSE(r->Ok()) << url;
        // Status 0 means no HTTP answer was received. The refusal still arrives through the
        // callback, so callers have one path for every outcome.
        EXPECT_EQ(r->status, 0) << url;
        EXPECT_NE(r->error.find("only http and https"), std::string::npos)
            << url << ": " << r->error;
    }
    // The address is well formed, so the error can only be about the timeout of 0.
    const auto zero = Fetch(client, queue, "http://127.0.0.1:9/", 0, 100);
    ASSERT_TRUE(zero);
    EXPECT_NE(zero->error.find("timeout must be positive"), std::string::npos) << zero->error;
}

TEST(HttpClient, DestroyingTheClientCancelsTransfersWithoutCallingBack) {
    LoopbackHttpServer server;
    LoopbackResponse slow = Body(200, "late");
    slow.delay = 10s;
    server.Route("/slow", slow);
    MainThreadQueue queue;
    bool called = false;
    const auto start = std::chrono::steady_clock::now();
    {
        HttpClient client(queue);
        client.Get(server.Url("/slow"), 30, 100, [&](const HttpResponse&) { called = true; });
        // Waits until the server has the request; otherwise the client might be destroyed before
        // there was a transfer to cancel.
        while (server.RequestCount() == 0 && std::chrono::steady_clock::now() - start < 20s) {
            std::this_thread::sleep_for(5ms);
        }
    }
    // Far below the server's delay: the transfer was aborted, not waited out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 8s);
    // A callback queued during destruction would run now, so the flag is checked only after this
    // drain.
    queue.Drain();
    EXPECT_FALSE(called);
}

TEST(HttpClient, TrustsTheCaBundleItNamesAndRefusesOneItCannotRead) {
    LoopbackHttpServer server;
    server.Route("/x", Body(200, "ok"));
    const TestSupport::TempFolder assets;
    std::filesystem::create_directories(assets / "Certificates");
    // Only the opening line of a PEM file: these rows are about finding and reading the bundle,
    // not about its certificates.
    std::ofstream(assets / "Certificates/ca.pem") << "-----BEGIN CERTIFICATE-----\n";
    // The asset root is shared by the whole process, so it is kept here and put back at the end
    // for later tests.
    const std::string previousRoot = Engine::AssetReader::Root();
    Engine::AssetReader::SetRoot(assets.Path().string());
    // A relative bundle name is looked up among the assets and an absolute one on disk, hence the
    // two error texts. An empty name runs the transfer as usual.
    const struct {
        std::string bundle;
        std::string error;  // empty: the transfer runs
    } cases[] = {
        {"", ""},
        {"Certificates/ca.pem", ""},
        {(assets / "Certificates/ca.pem").string(), ""},
        {"Certificates/none.pem", "CA bundle Certificates/none.pem: not found"},
        {(assets / "none.pem").string(),
         "CA bundle " + (assets / "none.pem").string() + ": cannot read the file"},
    };
    MainThreadQueue queue;
    HttpClient client(queue);
    for (const auto& c : cases) {
        // The client already exists when the setting changes, so it has to read the setting anew
        // for each transfer.
        Engine::RunSettings::Set("FROSTING_CA_BUNDLE", c.bundle);
        const auto r = Fetch(client, queue, server.Url("/x"), 5, 100);
        ASSERT_TRUE(r) << c.bundle;
        EXPECT_EQ(r->error, c.error) << c.bundle;
        EXPECT_EQ(r->body, c.error.empty() ? "ok" : "") << c.bundle;
    }
    Engine::RunSettings::Clear();
    Engine::AssetReader::SetRoot(previousRoot);
}

}  // namespace
