/*
 * Runs one HTTP GET to its end on the calling thread and turns the outcome into an HttpResponse.
 * CurlGet sets up curl's global state, configures a fresh handle, has TrustBundle load the
 * certificates and then performs the transfer. While it runs, curl calls OnBody for arriving data
 * and OnProgress for cancellation; both work on one Transfer on CurlGet's stack. Afterwards
 * Describe turns a failure into one message, using the flags the callbacks left there.
 */
#include "engine/platform/curl/CurlGet.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>
#include <mutex>

#include "engine/core/AssetReader.h"
#include "engine/platform/RunSettings.h"

namespace Engine {
namespace {

constexpr long MAX_REDIRECTS = 5;
// 4 << 20 is 4,194,304 bytes (4 MiB), the read limit for either source of the bundle.
constexpr size_t MAX_CA_BUNDLE_BYTES = 4u << 20;

// The certificates curl trusts. Android has no bundle curl can find (its store is named the
// way old OpenSSL named it), so the package ships one among the assets.
#ifdef __ANDROID__
constexpr const char* DEFAULT_CA_BUNDLE = "Certificates/ca-bundle.pem";
#else
constexpr const char* DEFAULT_CA_BUNDLE = "";  // curl's own: the system store
#endif

// State shared between CurlGet and the two callbacks. The sink is borrowed and is not closed here;
// the flags record why OnBody stopped, which curl's own code does not tell.
struct Transfer {
    std::string body;
    std::FILE* sink = nullptr;
    size_t received = 0;
    size_t maxBytes = 0;
    bool sinkFailed = false;
    bool tooLarge = false;
    const std::atomic<bool>* cancelled = nullptr;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const size_t n = size * count;
    // Checked before anything is stored, so neither body nor sink ever exceeds the limit. With
    // maxBytes 100 and 90 received, a chunk of 10 passes and one of 11 ends the transfer.
    if (transfer.received + n > transfer.maxBytes) {
        transfer.tooLarge = true;
        return CURL_WRITEFUNC_ERROR;
    }
    transfer.received += n;
    if (!transfer.sink) {
        transfer.body.append(data, n);
    } else if (std::fwrite(data, 1, n, transfer.sink) != n) {
        transfer.sinkFailed = true;
        return CURL_WRITEFUNC_ERROR;
    }
    return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A non-zero return makes curl stop with CURLE_ABORTED_BY_CALLBACK, which Describe reports as
    // "cancelled".
    return static_cast<Transfer*>(user)->cancelled->load() ? 1 : 0;
}

void InitialiseOnce() {
    // A local static is initialised once even when several threads arrive together, and the others
    // wait, so global setup is over before any handle is made.
    static const bool initialised = (curl_global_init(CURL_GLOBAL_DEFAULT), true);
    (void)initialised;
}

std::string Describe(CURLcode code, const Transfer& transfer, const char* detail,
                     double timeoutSeconds) {
    // The flags come before the code: both stops in OnBody reach here as the same curl write
    // error.
    if (transfer.sinkFailed) {
        return "could not write the body";
    }
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        return fmt::format("body larger than {} bytes", transfer.maxBytes);
    }
    if (code == CURLE_OPERATION_TIMEDOUT) {
        return fmt::format("timed out after {} s", timeoutSeconds);
    }
    if (code == CURLE_ABORTED_BY_CALLBACK) {
        return "cancelled";
    }
    return detail[0] != '\0' ? std::string(detail) : std::string(curl_easy_strerror(code));
}

// FROSTING_CA_BUNDLE names a PEM file: by path when absolute, else one of the assets (which
// inside an APK are no files curl could open). False with `error` set when it cannot be read.
bool TrustBundle(CURL* c, std::string& error) {
    const std::string bundle = RunSettings::Get("FROSTING_CA_BUNDLE", DEFAULT_CA_BUNDLE);
    if (bundle.empty()) {
        return true;
    }
    std::string why;
    auto pem = bundle.front() == '/' ? AssetReader::ReadFile(bundle, why, MAX_CA_BUNDLE_BYTES)
                                     : AssetReader::Read(bundle, why, MAX_CA_BUNDLE_BYTES);
    if (!pem) {
        error = fmt::format("CA bundle {}: {}", bundle, why);
        return false;
    }
    // The blob is copied because pem is destroyed on return, before the transfer starts.
    curl_blob blob{pem->data(), pem->size(), CURL_BLOB_COPY};
    curl_easy_setopt(c, CURLOPT_CAINFO_BLOB, &blob);
    return true;
}

}  // namespace

HttpResponse CurlGet(const std::string& url, double timeoutSeconds, size_t maxBytes,
                     const std::atomic<bool>& cancelled, std::FILE* sink) {
    InitialiseOnce();
    HttpResponse response;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        response.error = "could not start a transfer";
        return response;
    }
    Transfer transfer;
    transfer.maxBytes = maxBytes;
    transfer.sink = sink;
    transfer.cancelled = &cancelled;
    char detail[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals for timeouts, which does not suit worker threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // Adding 0.5 rounds to the nearest millisecond: 0.0126 s becomes 13.1 and is cut to 13.
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000.0 + 0.5));
    // Lets curl refuse a body whose announced length is too big; OnBody still counts bytes for
    // bodies of unannounced length.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    // Curl calls OnProgress only when this is off; without it `cancelled` would go unnoticed.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, detail);
    curl_easy_setopt(c, CURLOPT_USERAGENT, "Frosting");
    if (!TrustBundle(c, response.error)) {
        return response;
    }

    const CURLcode code = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    if (code != CURLE_OK) {
        response.error = Describe(code, transfer, detail, timeoutSeconds);
        return response;
    }
    // Moved before the status check, so an HTTP error such as 404 still carries its body. With a
    // sink this string is empty.
    response.body = std::move(transfer.body);
    if (response.status < 200 || response.status > 299) {
        response.error = fmt::format("HTTP status {}", response.status);
    }
    return response;
}

}  // namespace Engine
