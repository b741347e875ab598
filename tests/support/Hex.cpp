/*
 * Converts between bytes and hex text, two digits for each byte.
 */
#include "tests/support/Hex.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace TestSupport {

Engine::Bytes FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) {
        throw std::invalid_argument("odd number of hex digits");
    }
    Engine::Bytes bytes;
    for (size_t i = 0; i < hex.size(); i += 2) {
        uint8_t value = 0;
        const auto [end, error] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
        // from_chars stops at the first character that is no hex digit, so "1g" reads as 1 without
        // an error; the check of the end pointer rejects it.
        if (error != std::errc() || end != hex.data() + i + 2) {
            throw std::invalid_argument("not a hex digit pair");
        }
        bytes.push_back(value);
    }
    return bytes;
}

std::string ToHex(Engine::ByteView bytes) {
    std::string hex;
    for (uint8_t b : bytes) {
        hex += fmt::format("{:02x}", b);
    }
    return hex;
}

}  // namespace TestSupport
