/*
 * Derives keys with PBKDF2 over HMAC-SHA1 and compares them, as hex, with published results. The
 * cases vary the iteration count, the input lengths and the length of the derived key.
 */
#include <gtest/gtest.h>

#include "engine/platform/crypto/Pbkdf2.h"
#include "tests/support/Hex.h"

namespace {

// The result only points into the text, which must outlive it.
Engine::ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

TEST(Pbkdf2, MatchesThePublishedHmacSha1Vectors) {
    // RFC 6070; the last case takes more than one 20-byte block and a salt with a NUL.
    const struct {
        // A string_view with an explicit length keeps the NUL in "pass\0word"; a plain C string
        // would end there.
        std::string_view password;
        std::string_view salt;
        int iterations;
        const char* key;
    } cases[] = {
        {"password", "salt", 1, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {std::string_view("pass\0word", 9), std::string_view("sa\0lt", 5), 4096,
         "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const auto& c : cases) {
        // Two hex digits make one byte: the 50-digit key asks for 25 bytes, so a second 20-byte
        // block is computed and cut short.
        const size_t length = std::string_view(c.key).size() / 2;
        const auto key =
            Engine::Pbkdf2::HmacSha1(c.password, AsBytes(c.salt), c.iterations, length);
        ASSERT_TRUE(key);
        EXPECT_EQ(TestSupport::ToHex(*key), c.key) << c.password << " / " << c.iterations;
    }
}

}  // namespace
