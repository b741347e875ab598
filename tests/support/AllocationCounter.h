#pragma once

#include <cstdint>

namespace TestSupport {

/// Heap allocations made through operator new by this process so far, on any thread.
uint64_t AllocationCount();

/// Counts heap allocations made through operator new on this thread while alive.
class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    uint64_t Count() const;

private:
    uint64_t start;
};

}  // namespace TestSupport
