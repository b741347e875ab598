#pragma once

#include <string>
#include <string_view>

#include "engine/platform/crypto/Bytes.h"

namespace TestSupport {

/// Bytes from lower- or upper-case hex digits ("00ff…"); throws on a malformed string.
Engine::Bytes FromHex(std::string_view hex);
/// Lower-case hex digits of the bytes.
std::string ToHex(Engine::ByteView bytes);

}  // namespace TestSupport
