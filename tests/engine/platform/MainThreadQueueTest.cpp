/*
 * Checks a queue that other threads post work to and one thread drains. The first test joins its
 * posting threads before draining, so the work is known to be waiting by then. The others post
 * from the draining thread itself, once from inside running work and once with work that throws.
 * Results land in plain local variables captured by reference, so each must outlive the last
 * drain.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/MainThreadQueue.h"

namespace {

using Engine::MainThreadQueue;

TEST(MainThreadQueue, RunsWorkFromOtherThreadsOnTheDrainingThreadInOrder) {
    MainThreadQueue queue;
    constexpr int THREADS = 4;
    constexpr int POSTS = 200;
    std::vector<std::vector<int>> seen(THREADS);
    std::vector<std::thread::id> ranOn;
    std::vector<std::thread> posters;
    for (int t = 0; t < THREADS; ++t) {
        posters.emplace_back([&, t] {
            for (int i = 0; i < POSTS; ++i) {
                // Copies t and i because the poster's loop and closure are gone by the time the
                // drain runs this.
                queue.Post([&, t, i] {
                    seen[t].push_back(i);
                    ranOn.push_back(std::this_thread::get_id());
                });
            }
        });
    }
    for (auto& poster : posters) {
        poster.join();
    }
    EXPECT_TRUE(seen[0].empty()) << "work ran before the drain";
    queue.Drain();
    for (int t = 0; t < THREADS; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<size_t>(POSTS));
        EXPECT_TRUE(std::is_sorted(seen[t].begin(), seen[t].end())) << "thread " << t;
    }
    // ranOn needs no lock as long as the work runs inside Drain on this one thread, which the
    // count confirms.
    EXPECT_EQ(std::count(ranOn.begin(), ranOn.end(), std::this_thread::get_id()),
              static_cast<long>(ranOn.size()));
    EXPECT_EQ(queue.Pending(), 0u);
}

TEST(MainThreadQueue, WorkPostedWhileDrainingWaitsForTheNextDrain) {
    MainThreadQueue queue;
    std::vector<std::string> order;
    queue.Post([&] {
        order.push_back("first");
        queue.Post([&] { order.push_back("posted by first"); });
        queue.Drain();  // a nested drain must neither run it now nor break the outer one
    });
    queue.Post([&] { order.push_back("second"); });
    queue.Drain();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    queue.Drain();
    EXPECT_EQ(order.back(), "posted by first");
}

TEST(MainThreadQueue, OneFailingWorkDoesNotDropTheRest) {
    MainThreadQueue queue;
    bool after = false;
    queue.Post([] { throw std::runtime_error("boom"); });
    queue.Post([&] { after = true; });
    Engine::LogCapture log;
    queue.Drain();
    EXPECT_TRUE(after);
    EXPECT_EQ(log.Count("MAIN: posted work failed: boom"), 1);
}

}  // namespace
