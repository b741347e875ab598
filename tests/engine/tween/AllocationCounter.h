#pragma once

#include <cstddef>

namespace Engine::Testing {

/// Heap allocations made by this process so far (global operator new is replaced in tests).
size_t AllocationCount();

}  // namespace Engine::Testing
