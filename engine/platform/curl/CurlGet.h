#pragma once

#include <atomic>
#include <string>

#include "engine/platform/HttpClient.h"

namespace Engine {

/// One blocking GET through libcurl (worker threads only). `cancelled` aborts it early.
HttpResponse CurlGet(const std::string& url, double timeoutSeconds, size_t maxBytes,
                     const std::atomic<bool>& cancelled);

}  // namespace Engine
