/*
 * Chains 32-byte blocks under one key schedule per call. Each plaintext block is XORed with the
 * previous ciphertext block, or with the IV for the first, so Decrypt needs the same key and IV
 * that Encrypt was given.
 */
#include "engine/platform/crypto/Rijndael256Cbc.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr size_t BLOCK = Rijndael256::BLOCK_SIZE;

}  // namespace

Bytes Rijndael256Cbc::Encrypt(Key key, Iv iv, ByteView plaintext) {
    const Rijndael256 cipher(key);
    // Between 1 and 32: 5 bytes of input gain 27 bytes of value 27, while a full 32 gain a whole
    // extra block of 32s. The last byte is thus a padding count even for empty input.
    const size_t padding = BLOCK - plaintext.size() % BLOCK;
    Bytes out(plaintext.begin(), plaintext.end());
    out.insert(out.end(), padding, static_cast<uint8_t>(padding));
    Rijndael256::Block chain;
    std::copy(iv.begin(), iv.end(), chain.begin());
    for (size_t at = 0; at < out.size(); at += BLOCK) {
        for (size_t i = 0; i < BLOCK; ++i) {
            chain[i] ^= out[at + i];
        }
        cipher.EncryptBlock(chain);
        std::copy(chain.begin(), chain.end(), out.begin() + static_cast<ptrdiff_t>(at));
    }
    return out;
}

std::optional<Bytes> Rijndael256Cbc::Decrypt(Key key, Iv iv, ByteView ciphertext) {
    if (ciphertext.empty() || ciphertext.size() % BLOCK != 0) {
        return std::nullopt;
    }
    const Rijndael256 cipher(key);
    Bytes out(ciphertext.size());
    Rijndael256::Block block;
    for (size_t at = 0; at < ciphertext.size(); at += BLOCK) {
        std::copy_n(ciphertext.begin() + static_cast<ptrdiff_t>(at), BLOCK, block.begin());
        cipher.DecryptBlock(block);
        // Points into the ciphertext, which stays intact because the plaintext goes to a separate
        // buffer.
        const uint8_t* previous = at == 0 ? iv.data() : &ciphertext[at - BLOCK];
        for (size_t i = 0; i < BLOCK; ++i) {
            out[at + i] = block[i] ^ previous[i];
        }
    }
    const size_t padding = out.back();
    if (padding == 0 || padding > BLOCK ||
        !std::all_of(out.end() - static_cast<ptrdiff_t>(padding), out.end(),
                     [padding](uint8_t b) { return b == padding; })) {
        return std::nullopt;
    }
    out.resize(out.size() - padding);
    return out;
}

}  // namespace Engine
