#pragma once

#include <optional>

#include "engine/platform/crypto/Bytes.h"

namespace Engine {

/// Cryptographically secure random bytes from the system's generator (OpenSSL).
class SecureRandom {
public:
    /// `count` fresh bytes, or nothing (with one log line) when the generator fails.
    static std::optional<Bytes> Generate(size_t count);
};

}  // namespace Engine
