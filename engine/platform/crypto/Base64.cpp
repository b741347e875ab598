/*
 * Converts between bytes and Base64 text with OpenSSL's block functions. Decode checks length and
 * characters itself before calling OpenSSL, then corrects the size for the padding.
 */
#include "engine/platform/crypto/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace Engine {
namespace {

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

}  // namespace

std::string Base64::Encode(ByteView bytes) {
    // Every started group of 3 bytes becomes 4 characters: 5 bytes give 4 * (7 / 3) = 8.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(written));
    return text;
}

bool Base64::IsAlphabetText(std::string_view text) {
    // For text made only of "=", find_last_not_of returns npos, and adding 1 wraps to 0, so the
    // body is empty.
    const std::string_view body = text.substr(0, text.find_last_not_of('=') + 1);
    return text.size() - body.size() <= 2 && std::all_of(body.begin(), body.end(), IsAlphabet);
}

std::optional<Bytes> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    // Needed before EVP_DecodeBlock, which would trim surrounding whitespace instead of refusing
    // it.
    if (!IsAlphabetText(text)) {
        return std::nullopt;
    }
    const size_t padding = text.size() - (text.find_last_not_of('=') + 1);
    Bytes bytes(text.size() / 4 * 3);
    // EVP_DecodeBlock counts padding as zero bytes, so the padding is taken off afterwards.
    const int decoded =
        EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                        static_cast<int>(text.size()));
    if (decoded < 0) {
        return std::nullopt;
    }
    // "Zg==" has 2 padding characters and decodes to 3 bytes, of which 1 is kept.
    bytes.resize(static_cast<size_t>(decoded) - padding);
    return bytes;
}

}  // namespace Engine
