#include "engine/platform/crypto/Rijndael256.h"

#include <openssl/crypto.h>

namespace Engine {
namespace {

// The block is 8 columns of 4 bytes: byte 4*c + r is row r of column c.
constexpr int COLUMNS = 8;
// Row r moves left by ROW_SHIFT[r] columns; these offsets belong to the 256-bit block.
constexpr std::array<int, 4> ROW_SHIFT{0, 1, 3, 4};

constexpr uint8_t XTime(uint8_t x) {
    return static_cast<uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1b : 0));
}

constexpr uint8_t Multiply(uint8_t a, uint8_t b) {
    uint8_t product = 0;
    while (b != 0) {
        if (b & 1) {
            product ^= a;
        }
        a = XTime(a);
        b >>= 1;
    }
    return product;
}

constexpr uint8_t RotateLeft(uint8_t x, int n) {
    return static_cast<uint8_t>((x << n) | (x >> (8 - n)));
}

// The S-box is the multiplicative inverse in GF(2^8) followed by the affine map. p walks
// the field by powers of 3 while q walks it by powers of 3's inverse, so q = 1/p.
constexpr std::array<uint8_t, 256> MakeSBox() {
    std::array<uint8_t, 256> box{};
    box[0] = 0x63;
    uint8_t p = 1;
    uint8_t q = 1;
    do {
        p = static_cast<uint8_t>(p ^ XTime(p));
        q = static_cast<uint8_t>(q ^ (q << 1));
        q = static_cast<uint8_t>(q ^ (q << 2));
        q = static_cast<uint8_t>(q ^ (q << 4));
        if (q & 0x80) {
            q ^= 0x09;
        }
        box[p] = static_cast<uint8_t>(q ^ RotateLeft(q, 1) ^ RotateLeft(q, 2) ^ RotateLeft(q, 3) ^
                                      RotateLeft(q, 4) ^ 0x63);
    } while (p != 1);
    return box;
}

constexpr std::array<uint8_t, 256> MakeInverse(const std::array<uint8_t, 256>& box) {
    std::array<uint8_t, 256> inverse{};
    for (int x = 0; x < 256; ++x) {
        inverse[box[x]] = static_cast<uint8_t>(x);
    }
    return inverse;
}

constexpr std::array<uint8_t, 256> SBOX = MakeSBox();
constexpr std::array<uint8_t, 256> INV_SBOX = MakeInverse(SBOX);
static_assert(SBOX[0x00] == 0x63 && SBOX[0x53] == 0xed);

using Block = Rijndael256::Block;

void AddRoundKey(Block& block, const Block& key) {
    for (size_t i = 0; i < block.size(); ++i) {
        block[i] ^= key[i];
    }
}

void Substitute(Block& block, const std::array<uint8_t, 256>& box) {
    for (uint8_t& b : block) {
        b = box[b];
    }
}

void ShiftRows(Block& block, bool inverse) {
    const Block old = block;
    for (int r = 1; r < 4; ++r) {
        for (int c = 0; c < COLUMNS; ++c) {
            const int from =
                inverse ? (c - ROW_SHIFT[r] + COLUMNS) % COLUMNS : (c + ROW_SHIFT[r]) % COLUMNS;
            block[4 * c + r] = old[4 * from + r];
        }
    }
}

// Products by one constant for every byte, so that MixColumns is table look-ups.
constexpr std::array<uint8_t, 256> MakeProducts(uint8_t factor) {
    std::array<uint8_t, 256> products{};
    for (int x = 0; x < 256; ++x) {
        products[x] = Multiply(static_cast<uint8_t>(x), factor);
    }
    return products;
}

using Products = std::array<uint8_t, 256>;
constexpr Products MUL1 = MakeProducts(1);
constexpr Products MUL2 = MakeProducts(2);
constexpr Products MUL3 = MakeProducts(3);
constexpr Products MUL9 = MakeProducts(9);
constexpr Products MUL11 = MakeProducts(11);
constexpr Products MUL13 = MakeProducts(13);
constexpr Products MUL14 = MakeProducts(14);

// The first row of the fixed polynomial's circulant matrix; the other rows rotate it.
struct MixMatrix {
    const Products& m0;
    const Products& m1;
    const Products& m2;
    const Products& m3;
};
constexpr MixMatrix MIX{MUL2, MUL3, MUL1, MUL1};
constexpr MixMatrix INV_MIX{MUL14, MUL11, MUL13, MUL9};

void MixColumns(Block& block, const MixMatrix& m) {
    for (int c = 0; c < COLUMNS; ++c) {
        uint8_t* col = &block[4 * c];
        const std::array<uint8_t, 4> a{col[0], col[1], col[2], col[3]};
        for (int r = 0; r < 4; ++r) {
            col[r] =
                m.m0[a[r]] ^ m.m1[a[(r + 1) % 4]] ^ m.m2[a[(r + 2) % 4]] ^ m.m3[a[(r + 3) % 4]];
        }
    }
}

}  // namespace

Rijndael256::Rijndael256(std::span<const uint8_t, KEY_SIZE> key) {
    // Key schedule in 4-byte words; with an 8-word key every fourth word gets an extra SubWord.
    constexpr int KEY_WORDS = KEY_SIZE / 4;
    constexpr int TOTAL_WORDS = COLUMNS * (ROUNDS + 1);
    std::array<std::array<uint8_t, 4>, TOTAL_WORDS> words{};
    for (int i = 0; i < KEY_WORDS; ++i) {
        words[i] = {key[4 * i], key[4 * i + 1], key[4 * i + 2], key[4 * i + 3]};
    }
    uint8_t roundConstant = 1;
    for (int i = KEY_WORDS; i < TOTAL_WORDS; ++i) {
        std::array<uint8_t, 4> t = words[i - 1];
        if (i % KEY_WORDS == 0) {
            t = {static_cast<uint8_t>(SBOX[t[1]] ^ roundConstant), SBOX[t[2]], SBOX[t[3]],
                 SBOX[t[0]]};
            roundConstant = XTime(roundConstant);
        } else if (i % KEY_WORDS == 4) {
            t = {SBOX[t[0]], SBOX[t[1]], SBOX[t[2]], SBOX[t[3]]};
        }
        for (int r = 0; r < 4; ++r) {
            words[i][r] = words[i - KEY_WORDS][r] ^ t[r];
        }
    }
    for (int i = 0; i < TOTAL_WORDS; ++i) {
        for (int r = 0; r < 4; ++r) {
            roundKeys[i / COLUMNS][4 * (i % COLUMNS) + r] = words[i][r];
        }
    }
    OPENSSL_cleanse(words.data(), sizeof(words));
}

Rijndael256::~Rijndael256() {
    OPENSSL_cleanse(roundKeys.data(), sizeof(roundKeys));
}

void Rijndael256::EncryptBlock(Block& block) const {
    AddRoundKey(block, roundKeys[0]);
    for (int round = 1; round <= ROUNDS; ++round) {
        Substitute(block, SBOX);
        ShiftRows(block, false);
        if (round != ROUNDS) {
            MixColumns(block, MIX);
        }
        AddRoundKey(block, roundKeys[round]);
    }
}

void Rijndael256::DecryptBlock(Block& block) const {
    AddRoundKey(block, roundKeys[ROUNDS]);
    for (int round = ROUNDS - 1; round >= 0; --round) {
        ShiftRows(block, true);
        Substitute(block, INV_SBOX);
        AddRoundKey(block, roundKeys[round]);
        if (round != 0) {
            MixColumns(block, INV_MIX);
        }
    }
}

}  // namespace Engine
