/*
 * Converts between calendar fields and epoch seconds with integer arithmetic alone, both ways
 * through a day count. Years run from 1 March in blocks of 400 (146097 days), so a leap day ends
 * its year and needs no special case.
 */
#include "engine/platform/UtcDateTime.h"

#include <cstdio>

namespace engine::UtcTime {
namespace {

// Days from 1970-01-01 to the given proleptic Gregorian date (month 1..12).
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
    // January and February belong to the year before: 1970-01-01 becomes year 1969, 306 days after
    // 1 March, and the result is 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

int64_t toEpochSeconds(const UtcDateTime& t) {
    // Carry the month into the year first; days, hours, minutes and seconds add linearly.
    const int64_t monthIndex = static_cast<int64_t>(t.month) - 1;
    const int64_t year = t.year + floorDiv(monthIndex, 12);
    // Month 14 of 2024 gives index 13, so February 2025; month 0 gives index -1, so December of
    // the year before.
    const int64_t month = monthIndex - floorDiv(monthIndex, 12) * 12 + 1;
    const int64_t days = daysFromCivil(year, month, 1) + (t.day - 1);
    return ((days * 24 + t.hour) * 60 + t.minute) * 60 + t.second;
}

UtcDateTime fromEpochSeconds(int64_t seconds) {
    // Rounding down keeps the time of day from going negative before 1970: -1 gives day -1 and
    // 86399 seconds, which is 1969-12-31 23:59:59.
    const int64_t days = floorDiv(seconds, 86400);
    const int64_t rest = seconds - days * 86400;
    const int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Leap days are taken out before dividing; otherwise day 146096, the block's last, would give
    // year 400 instead of 399.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp + (mp < 10 ? 3 : -9);
    UtcDateTime t;
    t.year = static_cast<int>(yoe + era * 400 + (m <= 2));
    t.month = static_cast<int>(m);
    t.day = static_cast<int>(d);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

std::string toIso8601(int64_t seconds) {
    const UtcDateTime t = fromEpochSeconds(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

}  // namespace engine::UtcTime
