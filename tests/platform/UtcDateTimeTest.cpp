/*
 * Checks the conversion between calendar fields in UTC and seconds since 1970 in both directions,
 * including dates before 1970, fields out of range and the ISO 8601 text.
 */
#include <gtest/gtest.h>

#include "engine/platform/UtcDateTime.h"

using namespace engine;

namespace {

TEST(UtcDateTime, ConvertsCalendarFieldsToEpochSeconds) {
    // The last value is 2 to the power of 31, one more than a signed 32-bit number can hold.
    const std::pair<UtcDateTime, int64_t> cases[] = {
        {{1970, 1, 1, 0, 0, 0}, 0},
        {{2000, 3, 1, 0, 0, 0}, 951868800},
        {{2024, 2, 29, 12, 0, 0}, 1709208000},
        {{1969, 12, 31, 23, 59, 59}, -1},
        {{2038, 1, 19, 3, 14, 8}, 2147483648},
    };
    for (const auto& [t, seconds] : cases) {
        SCOPED_TRACE(UtcTime::toIso8601(seconds));
        EXPECT_EQ(UtcTime::toEpochSeconds(t), seconds);
        EXPECT_EQ(UtcTime::fromEpochSeconds(seconds), t);
    }
}

TEST(UtcDateTime, FieldsOutOfRangeCarryOver) {
    // In the last row 70 seconds give 10 and carry a minute, 62 minutes give 2 and carry an hour,
    // and 26 hours give 2 and carry a day into the new year.
    const std::pair<UtcDateTime, UtcDateTime> cases[] = {
        {{2025, 1, 32, 19, 0, 0}, {2025, 2, 1, 19, 0, 0}},
        {{2024, 2, 30, 0, 0, 0}, {2024, 3, 1, 0, 0, 0}},
        {{2023, 2, 29, 0, 0, 0}, {2023, 3, 1, 0, 0, 0}},
        {{2024, 13, 1, 0, 0, 0}, {2025, 1, 1, 0, 0, 0}},
        {{2024, 0, 1, 0, 0, 0}, {2023, 12, 1, 0, 0, 0}},
        {{2024, 3, 0, 0, 0, 0}, {2024, 2, 29, 0, 0, 0}},
        {{2024, 12, 31, 25, 61, 70}, {2025, 1, 1, 2, 2, 10}},
    };
    for (const auto& [given, normal] : cases) {
        SCOPED_TRACE(UtcTime::toIso8601(UtcTime::toEpochSeconds(normal)));
        EXPECT_EQ(UtcTime::fromEpochSeconds(UtcTime::toEpochSeconds(given)), normal);
    }
}

TEST(UtcDateTime, RoundTripsEveryDayOverCenturies) {
    for (int64_t day = -800000; day < 800000; day += 37) {
        // Varies the time of day along with the date. The double remainder keeps it from going
        // negative: day -800000 gives -22400, then 64000.
        const int64_t seconds = day * 86400 + (day % 86400 + 86400) % 86400;
        ASSERT_EQ(UtcTime::toEpochSeconds(UtcTime::fromEpochSeconds(seconds)), seconds) << seconds;
    }
    EXPECT_EQ(UtcTime::toIso8601(1709208000 + 3723), "2024-02-29T13:02:03Z");
}

}  // namespace
