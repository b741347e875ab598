#include "engine/core/ProgramState.h"

namespace Engine {

void ProgramState::Add(Entry* entry) {
    // Function-local Globals may first be used on a worker thread.
    entry->next = newest.load(std::memory_order_relaxed);
    while (!newest.compare_exchange_weak(entry->next, entry, std::memory_order_release,
                                         std::memory_order_relaxed)) {
    }
}

void ProgramState::Reset() {
    for (Entry* entry = newest.load(std::memory_order_acquire); entry; entry = entry->next) {
        entry->reset(entry);
    }
}

}  // namespace Engine
