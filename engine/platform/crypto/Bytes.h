#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

/// Binary data passed between the crypto helpers.
using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

}  // namespace Engine
