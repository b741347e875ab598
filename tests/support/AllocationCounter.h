#pragma once

#include <cstddef>

namespace Testing {

/// Heap allocations made through operator new by this process so far, on any thread.
size_t AllocationCount();

/// Counts heap allocations made through operator new on this thread while alive.
class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    size_t Count() const;
};

}  // namespace Testing

// The render tests name the counter from their own support namespace.
namespace TestSupport {
using Testing::AllocationCounter;
}  // namespace TestSupport
