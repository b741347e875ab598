#pragma once

#include <optional>
#include <span>

#include "engine/platform/crypto/Bytes.h"
#include "engine/platform/crypto/Rijndael256.h"

namespace Engine {

/// Rijndael-256 in CBC mode with PKCS #7 padding; the IV is one 32-byte block.
class Rijndael256Cbc {
public:
    using Key = std::span<const uint8_t, Rijndael256::KEY_SIZE>;
    using Iv = std::span<const uint8_t, Rijndael256::BLOCK_SIZE>;

    /// Pads and encrypts; the result is a positive multiple of the block size.
    static Bytes Encrypt(Key key, Iv iv, ByteView plaintext);
    /// Decrypts and strips the padding; nothing when the length or padding is wrong.
    static std::optional<Bytes> Decrypt(Key key, Iv iv, ByteView ciphertext);
};

}  // namespace Engine
