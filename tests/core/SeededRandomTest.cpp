/*
 * Checks that equal seeds repeat their draws, that randomInt(n) yields 1 to n with both ends
 * included, and that a bound below one throws. Seeds are fixed, so the draws are the same on each
 * run; only the time seed depends on the clock.
 */
#include "game/core/SeededRandom.h"

#include <gtest/gtest.h>

#include <ctime>
#include <map>

namespace {

using core::SeededRandom;

TEST(SeededRandom, TheSameSeedGivesTheSameDraws) {
    SeededRandom first(42);
    SeededRandom second(42);
    SeededRandom other(43);
    std::vector<int> a, b, c;
    for (int i = 0; i < 50; ++i) {
        a.push_back(first.randomInt(1000));
        b.push_back(second.randomInt(1000));
        c.push_back(other.randomInt(1000));
    }
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(SeededRandom, DrawsCoverOneToNAndNothingElse) {
    SeededRandom random(7);
    for (int n : {1, 2, 3, 15, 122}) {
        std::map<int, int> seen;
        // With 200 draws per value on average, a missing one is very unlikely. A count of n, a
        // smallest of 1 and a largest of n together leave no gap.
        for (int i = 0; i < 200 * n; ++i) ++seen[random.randomInt(n)];
        EXPECT_EQ(seen.size(), static_cast<size_t>(n)) << n;
        EXPECT_EQ(seen.begin()->first, 1);
        EXPECT_EQ(seen.rbegin()->first, n);
    }
    EXPECT_EQ(random.randomRange(2, 2), 2);
    for (int i = 0; i < 100; ++i) {
        const int value = random.randomRange(2, 3);
        EXPECT_TRUE(value == 2 || value == 3);
    }
}

TEST(SeededRandom, RefusesAnEmptyRange) {
    SeededRandom random(1);
    EXPECT_THROW(random.randomInt(0), std::invalid_argument);
    EXPECT_THROW(random.randomInt(-3), std::invalid_argument);
}

TEST(SeededRandom, TimeSeedIsTheTimeInWholeSeconds) {
    const auto before = static_cast<int64_t>(std::time(nullptr));
    // Bracketed by two clock reads, so a second that ticks over in between does no harm.
    const auto seed = static_cast<int64_t>(SeededRandom::timeSeed());
    const auto after = static_cast<int64_t>(std::time(nullptr));
    EXPECT_GE(seed, before);
    EXPECT_LE(seed, after);
}

}  // namespace
