#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/render/software/DrawWorkers.h"
#include "tests/support/OnOneCore.h"

using namespace engine;

TEST(DrawWorkersTest, EveryIndexRunsOnceForAnyThreadCount) {
    // A pool whose threads start with its first run, and pools started ahead for fewer and for more threads
    // than the runs use (out-of-range counts included).
    for (const int started : {0, -3, 1, 3, DrawWorkers::kMaxThreads, 99}) {
        DrawWorkers workers;
        if (started != 0) workers.Start(started);
        // Runs follow each other quickly, so a late thread from one run must not take part in the next.
        for (int run = 0; run < 200; ++run) {
            const int threads = run % 17;  // 0 and 1 draw on the calling thread alone
            const int count = 1 + run % 40;
            std::vector<std::atomic<int>> calls(static_cast<size_t>(count));
            workers.Run(threads, count, [&](int i) { calls[static_cast<size_t>(i)]++; });
            for (int i = 0; i < count; ++i)
                ASSERT_EQ(calls[static_cast<size_t>(i)], 1)
                    << "started " << started << " run " << run << " index " << i;
        }
        workers.Run(4, 0, [](int) { FAIL() << "nothing to do"; });
    }
}

TEST(DrawWorkersTest, CallersFromSeveralThreadsTakeTurns) {
    DrawWorkers workers;
    std::atomic<int> total{0};
    std::vector<std::jthread> callers;
    for (int c = 0; c < 4; ++c)
        callers.emplace_back([&] {
            for (int run = 0; run < 50; ++run) workers.Run(6, 25, [&](int) { total++; });
        });
    callers.clear();
    EXPECT_EQ(total, 4 * 50 * 25);
}

TEST(DrawWorkersTest, UsableCoresFollowTheAffinity) {
    const int allowed = DrawWorkers::UsableCores();
    const OnOneCore pin;
    ASSERT_TRUE(pin.pinned());
    EXPECT_EQ(allowed, CPU_COUNT(&pin.allowed()));
    EXPECT_EQ(DrawWorkers::UsableCores(), 1);
}
