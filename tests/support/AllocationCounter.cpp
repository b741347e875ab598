#include "tests/support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local uint64_t allocations = 0;
thread_local int counting = 0;

void* Allocate(std::size_t size) {
    if (counting > 0) {
        ++allocations;
    }
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}

}  // namespace

// The test binary's operator new counts what it hands out; everything else is malloc's.
void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace TestSupport {

AllocationCounter::AllocationCounter() : start(allocations) {
    ++counting;
}
AllocationCounter::~AllocationCounter() {
    --counting;
}
uint64_t AllocationCounter::Count() const {
    return allocations - start;
}

}  // namespace TestSupport
