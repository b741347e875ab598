#pragma once

#include <optional>
#include <string_view>

#include "engine/platform/crypto/Bytes.h"

namespace Engine {

/// Password-based key derivation (RFC 2898) through OpenSSL.
class Pbkdf2 {
public:
    /// Derives `length` bytes with HMAC-SHA-1 over the password's bytes (UTF-8); nothing,
    /// with one log line, when OpenSSL fails.
    static std::optional<Bytes> HmacSha1(std::string_view password, ByteView salt, int iterations,
                                         size_t length);
};

}  // namespace Engine
