#pragma once
// A calendar date and time in UTC, as reminders are scheduled. Fields out of range carry
// over into the next larger one (day 32 of January is the 1st of February), the way the
// C library's time functions treat them, so callers can add days or hours to a field.
#include <cstdint>
#include <string>

namespace engine {

struct UtcDateTime {
    int year = 1970;
    int month = 1;   // 1 to 12
    int day = 1;     // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const UtcDateTime&) const = default;
};

namespace UtcTime {

int64_t toEpochSeconds(const UtcDateTime& t);
UtcDateTime fromEpochSeconds(int64_t seconds);

// "2024-03-09T19:05:00Z"
std::string toIso8601(int64_t seconds);

}  // namespace UtcTime
}  // namespace engine
