#include "tests/support/AllocationCounter.h"

#include <dlfcn.h>

#include <atomic>
#include <new>

namespace {

thread_local uint64_t allocations = 0;
thread_local int counting = 0;
std::atomic<uint64_t> processAllocations = 0;

// The replaced operators forward to the ones they replace (the C++ runtime's, or the
// sanitizer's), so memory always goes back to the allocator that handed it out, even for
// libraries that bind some forms to the original (Mesa's JIT does).
using NewFn = void* (*)(std::size_t);
using DeleteFn = void (*)(void*);

NewFn NextNew() {
    static const auto next = reinterpret_cast<NewFn>(dlsym(RTLD_NEXT, "_Znwm"));
    return next;
}

DeleteFn NextDelete() {
    static const auto next = reinterpret_cast<DeleteFn>(dlsym(RTLD_NEXT, "_ZdlPv"));
    return next;
}

void* Allocate(std::size_t size) {
    processAllocations.fetch_add(1, std::memory_order_relaxed);
    if (counting > 0) {
        ++allocations;
    }
    return NextNew()(size);
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    NextDelete()(p);
}
void operator delete[](void* p) noexcept {
    NextDelete()(p);
}
void operator delete(void* p, std::size_t) noexcept {
    NextDelete()(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    NextDelete()(p);
}

namespace TestSupport {

uint64_t AllocationCount() {
    return processAllocations.load(std::memory_order_relaxed);
}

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
