/*
 * Tests a block cipher with 32-byte blocks and keys, and the CBC mode built on it. The bare cipher
 * is compared with vectors read from a fixture file. The CBC tests have no such file: they check
 * round trips, rebuild the first cipher block by hand from the bare cipher, and craft single
 * blocks with chosen padding. They share one constant key and IV.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/platform/crypto/Rijndael256.h"
#include "engine/platform/crypto/Rijndael256Cbc.h"
#include "tests/support/Hex.h"

namespace {

using Engine::Bytes;
using Engine::Rijndael256;
using Engine::Rijndael256Cbc;
using TestSupport::FromHex;
using TestSupport::ToHex;

// One known-answer case: encrypting plaintext under key must give ciphertext, and decrypting must
// give plaintext back.
struct Vector {
    Bytes key;
    Bytes plaintext;
    Bytes ciphertext;
};

// Lines "key plaintext ciphertext" in hex; '#' starts a comment line.
std::vector<Vector> ReadVectors() {
    // A file that cannot be opened yields no lines and so an empty list. The caller has to check
    // for that, or its loop would pass without testing anything.
    std::ifstream file(FROSTING_FIXTURES_DIR "/savefile/rijndael256-ecb.txt");
    std::vector<Vector> vectors;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string key, plain, cipher;
        fields >> key >> plain >> cipher;
        vectors.push_back({FromHex(key), FromHex(plain), FromHex(cipher)});
    }
    return vectors;
}

// The input must not be longer than a block, as the copy has no bound of its own. A shorter input
// leaves zeros at the end.
Rijndael256::Block ToBlock(const Bytes& bytes) {
    Rijndael256::Block block{};
    std::copy(bytes.begin(), bytes.end(), block.begin());
    return block;
}

// Takes KEY_SIZE bytes from the pointer without looking at key.size(), so the argument must hold
// at least that many. The same goes for IvOf and BLOCK_SIZE.
Rijndael256Cbc::Key KeyOf(const Bytes& key) {
    return Rijndael256Cbc::Key(key.data(), Rijndael256::KEY_SIZE);
}

Rijndael256Cbc::Iv IvOf(const Bytes& iv) {
    return Rijndael256Cbc::Iv(iv.data(), Rijndael256::BLOCK_SIZE);
}

const Bytes KEY = FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
// The IV is as long as a block, here 32 bytes, not the 16 of AES.
const Bytes IV = FromHex("f0e0d0c0b0a090807060504030201000ffeeddccbbaa99887766554433221100");

TEST(Rijndael256, MatchesTheReferenceVectorsBothWays) {
    const std::vector<Vector> vectors = ReadVectors();
    ASSERT_FALSE(vectors.empty()) << "fixture not found or empty";
    for (const Vector& v : vectors) {
        ASSERT_EQ(v.key.size(), Rijndael256::KEY_SIZE);
        const Rijndael256 cipher(std::span<const uint8_t, 32>(v.key.data(), 32));
        Rijndael256::Block block = ToBlock(v.plaintext);
        // Both calls work in place, so DecryptBlock below starts from the ciphertext just
        // produced.
        cipher.EncryptBlock(block);
        EXPECT_EQ(ToHex(block), ToHex(v.ciphertext)) << "key " << ToHex(v.key);
        cipher.DecryptBlock(block);
        EXPECT_EQ(ToHex(block), ToHex(v.plaintext)) << "key " << ToHex(v.key);
    }
}

TEST(Rijndael256Cbc, RoundTripsEveryLengthAroundTheBlockSize) {
    for (size_t length : {0, 1, 31, 32, 33, 63, 64, 65, 200}) {
        Bytes plain(length);
        for (size_t i = 0; i < length; ++i) {
            // Gives 3, 10, 17 and so on. As 7 is odd, no value repeats within 256 bytes, so
            // swapped or repeated blocks would show.
            plain[i] = static_cast<uint8_t>(i * 7 + 3);
        }
        // For example, 31 bytes give 32, 32 give 64 because a full block of padding is added, and
        // 200 give 224.
        const Bytes cipher = Rijndael256Cbc::Encrypt(KeyOf(KEY), IvOf(IV), plain);
        // PKCS #7 always adds 1..32 bytes, so the result is the next whole block.
        EXPECT_EQ(cipher.size(), (length / 32 + 1) * 32) << length;
        EXPECT_EQ(Rijndael256Cbc::Decrypt(KeyOf(KEY), IvOf(IV), cipher), plain) << length;
    }
}

TEST(Rijndael256Cbc, ChainsBlocksThroughTheIv) {
    // Two equal plaintext blocks: CBC must give different cipher blocks, the first being
    // E(P xor IV) and the second E(P xor C1).
    const Bytes plain(64, 0x41);
    const Bytes cipher = Rijndael256Cbc::Encrypt(KeyOf(KEY), IvOf(IV), plain);
    const Rijndael256 ecb(KeyOf(KEY));
    Rijndael256::Block expected{};
    // Does the CBC step by hand for the first block: XOR with the IV, then one call of the bare
    // cipher.
    for (size_t i = 0; i < 32; ++i) {
        expected[i] = plain[i] ^ IV[i];
    }
    ecb.EncryptBlock(expected);
    EXPECT_EQ(ToHex(Bytes(cipher.begin(), cipher.begin() + 32)), ToHex(expected));
    EXPECT_NE(Bytes(cipher.begin(), cipher.begin() + 32),
              Bytes(cipher.begin() + 32, cipher.begin() + 64));
    Bytes otherIv = IV;
    // One flipped bit in the IV must already change the result for the same key and plaintext.
    otherIv[0] ^= 1;
    EXPECT_NE(Rijndael256Cbc::Encrypt(KeyOf(KEY), IvOf(otherIv), plain), cipher);
}

TEST(Rijndael256Cbc, RefusesBadLengthsAndPadding) {
    // A single block whose decryption ends in the given padding bytes.
    auto withLastBytes = [](const Bytes& tail) {
        Rijndael256::Block block{};
        // Puts the tail at the very end of the block and leaves the bytes before it zero.
        std::copy(tail.begin(), tail.end(), block.end() - static_cast<ptrdiff_t>(tail.size()));
        // CBC decryption XORs the deciphered block with the IV. Applying the IV here first cancels
        // that out, so the chosen tail appears unchanged as the end of the plaintext.
        for (size_t i = 0; i < 32; ++i) {
            block[i] ^= IV[i];
        }
        Rijndael256(KeyOf(KEY)).EncryptBlock(block);
        return Bytes(block.begin(), block.end());
    };
    // The last plaintext byte states the padding length, from 1 to 32. Hence 0 is too small and
    // 0x21, which is 33, too large. In 03 02 03 the last byte claims three bytes of 3, but the
    // middle one differs.
    const struct {
        const char* what;
        Bytes ciphertext;
    } cases[] = {
        {"empty", {}},
        {"not whole blocks", Bytes(33, 0)},
        {"padding byte 0", withLastBytes({0x00})},
        {"padding byte over the block size", withLastBytes({0x21})},
        {"padding bytes that disagree", withLastBytes({0x03, 0x02, 0x03})},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Rijndael256Cbc::Decrypt(KeyOf(KEY), IvOf(IV), c.ciphertext)) << c.what;
    }
    // The same construction with sound padding decrypts, so the cases above fail for their reason.
    const auto good = Rijndael256Cbc::Decrypt(KeyOf(KEY), IvOf(IV), withLastBytes({0x02, 0x02}));
    ASSERT_TRUE(good);
    // Two of the 32 bytes are padding, which leaves 30.
    EXPECT_EQ(good->size(), 30u);
}

}  // namespace
