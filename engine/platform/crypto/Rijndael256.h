#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace Engine {

/// Rijndael with a 256-bit block and a 256-bit key (14 rounds). AES fixes the block at
/// 128 bits, so no library offers this variant; the save file format needs it.
class Rijndael256 {
public:
    static constexpr size_t BLOCK_SIZE = 32;
    static constexpr size_t KEY_SIZE = 32;
    using Block = std::array<uint8_t, BLOCK_SIZE>;

    /// Expands the key schedule once for many blocks.
    explicit Rijndael256(std::span<const uint8_t, KEY_SIZE> key);
    ~Rijndael256();
    Rijndael256(const Rijndael256&) = delete;
    Rijndael256& operator=(const Rijndael256&) = delete;

    /// Encrypts one block in place.
    void EncryptBlock(Block& block) const;
    /// Decrypts one block in place.
    void DecryptBlock(Block& block) const;

private:
    static constexpr int ROUNDS = 14;
    std::array<Block, ROUNDS + 1> roundKeys{};
};

}  // namespace Engine
