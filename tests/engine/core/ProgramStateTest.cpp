#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/ProgramState.h"

namespace {

struct Counters {
    int frames = 7;
    std::vector<std::string> names{"start"};
};

Engine::Global<Counters>& Early() {
    static Engine::Global<Counters> early;
    return early;
}

int framesSeenByLater = -1;

// State made after Early() that still reads it while it goes.
struct Later {
    ~Later() { framesSeenByLater = Early()->frames; }
};

TEST(ProgramStateTest, ResetBringsEveryGlobalBackToItsStartValues) {
    Early()->frames = 99;
    Early()->names.push_back("changed");
    static Engine::Global<int> plain;
    *plain = 5;

    Engine::ProgramState::Reset();

    EXPECT_EQ(Early()->frames, 7);
    EXPECT_EQ(Early()->names, std::vector<std::string>{"start"});
    EXPECT_EQ(*plain, 0);
}

TEST(ProgramStateTest, ResetGoesNewestFirst) {
    Early()->frames = 42;
    static Engine::Global<Later> later;
    Engine::ProgramState::Reset();
    EXPECT_EQ(framesSeenByLater, 42);
    EXPECT_EQ(Early()->frames, 7);
}

template <int N>
Engine::Global<int>& Slot() {
    static Engine::Global<int> value;
    return value;
}

template <int... N>
bool AllReset(std::integer_sequence<int, N...>) {
    return ((*Slot<N>() == 0) && ...);
}

template <int... N>
void SetOnWorkersAtOnce(std::integer_sequence<int, N...>) {
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    (threads.emplace_back([&go] {
        while (!go) {
        }
        *Slot<N>() = N + 1;
    }),
     ...);
    go = true;
    for (std::thread& t : threads) {
        t.join();
    }
}

TEST(ProgramStateTest, GlobalsFirstUsedAtOnceOnWorkerThreadsAllJoin) {
    constexpr auto slots = std::make_integer_sequence<int, 8>{};
    SetOnWorkersAtOnce(slots);
    EXPECT_FALSE(AllReset(slots));
    Engine::ProgramState::Reset();
    EXPECT_TRUE(AllReset(slots));
}

}  // namespace
