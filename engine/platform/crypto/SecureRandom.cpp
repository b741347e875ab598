/*
 * Fills a buffer of the requested size from OpenSSL's generator and returns it only when
 * RAND_bytes reports 1, so a failed call yields no bytes.
 */
#include "engine/platform/crypto/SecureRandom.h"

#include <openssl/err.h>
#include <openssl/rand.h>

#include "engine/core/Log.h"

namespace Engine {

std::optional<Bytes> SecureRandom::Generate(size_t count) {
    Bytes bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
        Log::Error("CRYPTO: secure random generator failed (OpenSSL error {:x})", ERR_get_error());
        return std::nullopt;
    }
    return bytes;
}

}  // namespace Engine
