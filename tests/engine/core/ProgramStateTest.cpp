/*
 * Checks what Engine::ProgramState::Reset does to Engine::Global values: they return to their
 * start state, the newest first, unless the type has a ProgramReset of its own. The globals are
 * function-local statics, so each is made on first use and lives on from test to test. The last
 * test adds threads, to show that globals first touched on workers are reset too.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/ProgramState.h"
#include "tests/support/RuntimeFixture.h"

namespace {

struct Counters {
    int frames = 7;
    std::vector<std::string> names{"start"};
};

Engine::Global<Counters>& Early() {
    static Engine::Global<Counters> early;
    return early;
}

// Starts at a value that no test gives to frames, so reading 42 proves that ~Later has run.
int framesSeenByLater = -1;

// Later tests start from what the test program set up, not from a bare reset.
class ProgramStateTest : public ::testing::Test {
protected:
    ~ProgramStateTest() override { TestSupport::FreshEngine(); }
};

// State made after Early() that still reads it while it goes.
struct Later {
    ~Later() { framesSeenByLater = Early()->frames; }
};

TEST_F(ProgramStateTest, ResetBringsEveryGlobalBackToItsStartValues) {
    Early()->frames = 99;
    Early()->names.push_back("changed");
    static Engine::Global<int> plain;
    *plain = 5;

    Engine::ProgramState::Reset();

    EXPECT_EQ(Early()->frames, 7);
    EXPECT_EQ(Early()->names, std::vector<std::string>{"start"});
    EXPECT_EQ(*plain, 0);
}

TEST_F(ProgramStateTest, ResetGoesNewestFirst) {
    // Touching Early() first makes it the older of the two, even when this test runs alone. Were
    // it reset before later, ~Later would read 7 here, not 42.
    Early()->frames = 42;
    static Engine::Global<Later> later;
    Engine::ProgramState::Reset();
    EXPECT_EQ(framesSeenByLater, 42);
    EXPECT_EQ(Early()->frames, 7);
}

// Keeps a count across resets, as the object registry keeps its generations.
struct Tally {
    int resets = 0;
    int kept = 5;
    void ProgramReset() { ++resets; }
};

TEST_F(ProgramStateTest, AStateThatResetsItselfDecidesWhatAResetKeeps) {
    static Engine::Global<Tally> tally;
    // The static outlives the test, so the count is compared with its earlier value. A tally
    // rebuilt from scratch would show kept as 5.
    const int before = tally->resets;
    tally->kept = 9;
    Engine::ProgramState::Reset();
    EXPECT_EQ(tally->resets, before + 1);
    EXPECT_EQ(tally->kept, 9);
}

template <int N>
Engine::Global<int>& Slot() {
    static Engine::Global<int> value;
    return value;
}

template <int... N>
bool AllReset(std::integer_sequence<int, N...>) {
    // The fold stops at the first slot that isn't 0, so a false result proves only that at least
    // one was set.
    return ((*Slot<N>() == 0) && ...);
}

template <int... N>
void SetOnWorkersAtOnce(std::integer_sequence<int, N...>) {
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    (threads.emplace_back([&go] {
        // Spinning on go brings the first Slot<N>() calls close together. The lambdas hold go by
        // reference, so the threads must be joined before it leaves scope.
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

TEST_F(ProgramStateTest, GlobalsFirstUsedAtOnceOnWorkerThreadsAllJoin) {
    constexpr auto slots = std::make_integer_sequence<int, 8>{};
    SetOnWorkersAtOnce(slots);
    EXPECT_FALSE(AllReset(slots));
    Engine::ProgramState::Reset();
    EXPECT_TRUE(AllReset(slots));
}

}  // namespace
