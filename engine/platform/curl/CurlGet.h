#pragma once

#include <atomic>
#include <cstdio>
#include <string>

#include "engine/platform/HttpClient.h"

namespace Engine {

/// One blocking GET through libcurl (worker threads only). `cancelled` aborts it early. With
/// a `sink` the body is written there as it arrives instead of into the response.
HttpResponse CurlGet(const std::string& url, double timeoutSeconds, size_t maxBytes,
                     const std::atomic<bool>& cancelled, std::FILE* sink = nullptr);

}  // namespace Engine
