#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/crypto/Bytes.h"

namespace Engine {

/// Standard Base64 with "=" padding and no line breaks.
class Base64 {
public:
    static std::string Encode(ByteView bytes);
    /// Decodes strictly: nothing for a length not a multiple of 4, a character outside the
    /// alphabet (whitespace included), or padding anywhere but the last two places.
    static std::optional<Bytes> Decode(std::string_view text);
    /// True when `text` holds only alphabet characters, then at most two "=": Base64 that
    /// may be cut short, but nothing else.
    static bool IsAlphabetText(std::string_view text);
};

}  // namespace Engine
