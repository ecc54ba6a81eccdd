#include "engine/core/Parallel.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <future>
#include <stdexcept>
#include <string>
#include <vector>

namespace twofold {
namespace {

TEST(ParallelTest, EveryIndexRunsOnceHoweverLongTheList) {
    for (const size_t count : {0, 1, 255, 256, 10'000}) {
        std::vector<int> runs(count);
        ForEachInParallel(count, [&](size_t i) { ++runs[i]; });
        EXPECT_EQ(std::ranges::count(runs, 1), static_cast<ptrdiff_t>(count)) << count;
    }
}

TEST(ParallelTest, TheFailureOfTheLowestIndexIsThrown) {
    constexpr size_t kCount = 10'000;
    const auto work = [](size_t i) {
        if (i % 1000 == 999) throw std::runtime_error(std::to_string(i));
    };
    try {
        ForEachInParallel(kCount, work);
        ADD_FAILURE() << "nothing was thrown";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "999");
    }
}

// The threads wait for work between calls, and work that hands out work of its own must not stall them.
TEST(ParallelTest, WorkWithinWorkAndWorkAsideAllRun) {
    std::atomic<int> inner = 0;
    ForEachInParallel(64, [&](size_t) { ForEachInParallel(64, [&](size_t) { ++inner; }, 1); }, 1);
    EXPECT_EQ(inner, 64 * 64);

    std::promise<int> aside;
    RunAside([&] { aside.set_value(7); });
    EXPECT_EQ(aside.get_future().get(), 7);
}

// Background work that runs for long, here until the test lets it go, holds up no batch: one of two items runs on the
// calling thread and another that is free, but never behind a queue of background jobs. On failure the background is
// let go after a bounded wait, so the test fails rather than hangs.
TEST(ParallelTest, ABatchEndsWhileBackgroundWorkIsHeldUp) {
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    for (int i = 0; i < 30; ++i) RunAside([released] { released.wait(); });

    std::atomic<int> runs = 0;
    std::future<void> batches = std::async(std::launch::async, [&] {
        ForEachInParallel(2, [&](size_t) { ++runs; }, 1);
        // Batches within a batch too.
        ForEachInParallel(8, [&](size_t) { ForEachInParallel(8, [&](size_t) { ++runs; }, 1); }, 1);
    });
    const bool ended = batches.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    release.set_value();
    batches.get();
    EXPECT_TRUE(ended);
    EXPECT_EQ(runs, 2 + 8 * 8);
}

// A copy of the process has none of the threads, and must still get its work done.
TEST(ParallelTest, ACopyOfTheProcessRunsItsWork) {
    ForEachInParallel(16, [](size_t) {}, 1);
    const pid_t child = fork();
    if (child == 0) {
        std::atomic<int> runs = 0;
        ForEachInParallel(16, [&](size_t) { ++runs; }, 1);
        std::_Exit(runs == 16 ? 0 : 1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
}  // namespace twofold
