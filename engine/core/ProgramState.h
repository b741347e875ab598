#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

namespace Engine {

/// The one owner of program-wide state. Whatever must outlive a single Runtime (the frame
/// clock, the resource cache, installed hooks, a service's stored instance…) is a `Global<T>`,
/// and every Global goes back to its start value with one call to Reset(): a fresh start
/// without a fresh process, which is what each test begins with.
///
/// A Global joins the list when it is constructed (a function-local one on its first use),
/// so Reset() never touches state that was never used. Reset runs newest first: state made
/// later may refer to state made earlier, never the other way round.
class ProgramState {
public:
    /// Every Global constructed so far back to a default-constructed value (main thread only,
    /// with no Runtime alive).
    static void Reset();

    struct Entry {
        Entry* next = nullptr;
        void (*reset)(Entry*) = nullptr;
    };

private:
    template <class T>
    friend class Global;
    static void Add(Entry* entry);

    static constinit inline std::atomic<Entry*> newest{nullptr};
};

/// A T that mirrors something a reset does not end (objects still alive, a GL context still
/// current, ids that must never repeat) says what a reset means for it in ProgramReset().
template <class T>
concept ResetsItself = requires(T& value) {
    value.ProgramReset();
};

/// Ids that must never repeat within a process (a reset keeps counting): something made
/// before a reset may still be compared with something made after it.
struct SerialCounter {
    std::atomic<uint64_t> next{1};
    uint64_t Take() { return next.fetch_add(1, std::memory_order_relaxed); }
    void ProgramReset() {}
};

/// Which one of a kind of object is current (the scene runtime, the settings store…). The
/// objects set it as they are made and put the previous one back as they go, so a reset,
/// which ends none of them, leaves it as it is.
template <class T>
struct CurrentOne {
    T* object = nullptr;
    void ProgramReset() {}
};

/// One piece of program-wide state, `T` as default-constructed at start and after every
/// ProgramState::Reset(). Give T default member initializers for its start values.
template <class T>
class Global : ProgramState::Entry {
public:
    Global() {
        reset = [](ProgramState::Entry* self) {
            T& value = static_cast<Global*>(self)->value;
            if constexpr (ResetsItself<T>) {
                value.ProgramReset();
            } else {
                std::destroy_at(&value);
                std::construct_at(&value);
            }
        };
        ProgramState::Add(this);
    }
    Global(const Global&) = delete;
    Global& operator=(const Global&) = delete;

    T& operator*() { return value; }
    T* operator->() { return &value; }
    T& Get() { return value; }

private:
    T value{};
};

}  // namespace Engine
