#include <gtest/gtest.h>

#include "engine/platform/crypto/Base64.h"

namespace {

using Engine::Base64;
using Engine::Bytes;

Bytes BytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

TEST(Base64, EncodesAndDecodesThePublishedVectors) {
    // RFC 4648: every padding length.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, text] : cases) {
        EXPECT_EQ(Base64::Encode(BytesOf(plain)), text);
        EXPECT_EQ(Base64::Decode(text), BytesOf(plain)) << text;
    }
}

TEST(Base64, RoundTripsEveryByteValue) {
    Bytes all(256);
    for (int i = 0; i < 256; ++i) {
        all[i] = static_cast<uint8_t>(i);
    }
    const std::string text = Base64::Encode(all);
    EXPECT_EQ(
        text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
        std::string::npos);
    EXPECT_EQ(Base64::Decode(text), all);
}

TEST(Base64, RefusesAnythingButStrictText) {
    for (const char* text : {
             "Zg=",       // length not a multiple of 4
             "Zm9vY",     // same, without padding
             "Zg==\n",    // a line break
             "Zm 9v",     // a space inside
             "Zm9v!A==",  // a character outside the alphabet
             "Zm-_",      // the URL-safe alphabet
             "Zg=A",      // padding before the end
             "=Zg=",      // padding first
             "Z===",      // three padding characters
             "====",      // padding only
         }) {
        EXPECT_FALSE(Base64::Decode(text)) << '"' << text << '"';
    }
    EXPECT_FALSE(Base64::Decode(std::string_view("Zm9\0", 4))) << "a NUL";
}

}  // namespace
