/*
 * Tests a static queue that takes work from any thread and runs it, in the order posted, on the
 * thread that calls Drain. Each drain runs only the work that was waiting when it began.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/MainThreadQueue.h"

namespace Engine {
namespace {

class MainThreadQueueTest : public testing::Test {
protected:
    // Cleared before and after each test: posted work holds references to a test's local variables
    // and must not run once they are gone.
    MainThreadQueueTest() { MainThreadQueue::Clear(); }
    ~MainThreadQueueTest() override { MainThreadQueue::Clear(); }
};

TEST_F(MainThreadQueueTest, RunsPostedWorkInOrderOnTheDrainingThread) {
    std::vector<std::string> ran;
    std::vector<std::thread::id> threads;
    std::thread worker([&] {
        for (const char* name : {"a", "b", "c"}) {
            MainThreadQueue::Post([&ran, &threads, name] {
                ran.emplace_back(name);
                threads.push_back(std::this_thread::get_id());
            });
        }
    });
    // Once the worker has ended, all three posts are in the queue and the vectors can be read
    // without a race.
    worker.join();
    EXPECT_TRUE(ran.empty()) << "nothing runs before Drain";
    MainThreadQueue::Drain();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
    for (const auto id : threads) {
        EXPECT_EQ(id, std::this_thread::get_id());
    }
}

TEST_F(MainThreadQueueTest, WorkPostedWhileDrainingWaitsForTheNextDrain) {
    int outer = 0, inner = 0;
    MainThreadQueue::Post([&] {
        ++outer;
        MainThreadQueue::Post([&] { ++inner; });
        MainThreadQueue::Drain();  // nested: must not run the new work now
    });
    MainThreadQueue::Drain();
    EXPECT_EQ(outer, 1);
    EXPECT_EQ(inner, 0);
    MainThreadQueue::Drain();
    EXPECT_EQ(inner, 1);

    MainThreadQueue::Post([&] { ++inner; });
    // Clear drops waiting work without running it.
    MainThreadQueue::Clear();
    MainThreadQueue::Drain();
    EXPECT_EQ(inner, 1);
}

}  // namespace
}  // namespace Engine
