/*
 * Checks that a PingPongCounter started upward at 0 returns the new value on each step, rising by
 * one to its limit, falling to 0 and rising again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/PingPongCounter.h"

TEST(PingPongCounter, RunsUpToTheLimitDownToZeroAndUpAgain) {
    struct Case {
        int limit;
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {1, {1, 0, 1, 0, 1}},
        {2, {1, 2, 1, 0, 1, 2, 1}},
        {4, {1, 2, 3, 4, 3, 2, 1, 0, 1, 2}},
    };
    // With limit 1 the counter just alternates 1, 0, 1. Larger limits show both turns.
    for (const Case& c : cases) {
        PingPongCounter counter(true, c.limit, 0);
        std::vector<int> seen;
        for (std::size_t i = 0; i < c.expected.size(); ++i) seen.push_back(counter.step());
        EXPECT_EQ(seen, c.expected) << "limit " << c.limit;
    }
}

TEST(PingPongCounter, LongLimitTurnsAtBothEnds) {
    PingPongCounter counter(true, 80, 0);
    int peak = 0, turns = 0, last = 0;
    for (int i = 0; i < 161; ++i) {
        const int v = counter.step();
        peak = std::max(peak, v);
        if (v == 0) ++turns;
        // Each step changes the value by exactly 1, so neither end value is repeated or skipped at
        // a turn.
        EXPECT_EQ(std::abs(v - last), 1);
        last = v;
    }
    EXPECT_EQ(peak, 80);
    EXPECT_EQ(turns, 1);  // 1..80, 79..0: the 160th step reaches 0
    EXPECT_EQ(last, 1);   // and the next one rises again
}
