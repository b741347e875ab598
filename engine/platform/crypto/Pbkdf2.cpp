/*
 * Derives a key by handing password, salt and iteration count to OpenSSL, which fills a buffer of
 * the requested length.
 */
#include "engine/platform/crypto/Pbkdf2.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include "engine/core/Log.h"

namespace Engine {

std::optional<Bytes> Pbkdf2::HmacSha1(std::string_view password, ByteView salt, int iterations,
                                      size_t length) {
    Bytes key(length);
    // OpenSSL reports success as 1; otherwise the buffer is dropped, so callers never receive a
    // partly derived key.
    if (PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(),
                               static_cast<int>(salt.size()), iterations, static_cast<int>(length),
                               key.data()) != 1) {
        Log::Error("CRYPTO: key derivation failed (OpenSSL error {:x})", ERR_get_error());
        return std::nullopt;
    }
    return key;
}

}  // namespace Engine
