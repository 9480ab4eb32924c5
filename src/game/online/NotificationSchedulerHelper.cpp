/*
 * Works out which reminder stages still lie ahead and schedules them with the word's hint. The
 * timers are loaded on first use and then kept in memory; cursor_ having a value marks them as
 * loaded. A stage that is scheduled sets its timer, and the timers are written back at the end.
 * Two clocks are in play: reminders are scheduled at UTC moments, while timers and the "now" they
 * are compared with go through clockSeconds. Scheduling cancels no earlier reminders; that is a
 * separate call.
 */
#include "game/online/NotificationSchedulerHelper.h"

#include "game/core/StringUtils.h"

#include <ctime>

namespace online {
namespace {

constexpr int64_t K_MINUTE = 60;
constexpr int64_t K_DAY = 24 * 60 * K_MINUTE;
constexpr int64_t K_FIRST_DELAY = 8 * K_MINUTE;
constexpr int64_t K_SECOND_DELAY = 4 * K_DAY;
constexpr int K_THIRD_HOUR = 19;
constexpr size_t K_THIRD_MIN_LENGTH = 5;  // shorter words never get the third stage
constexpr int K_DAYS_WITH_OTHERS = 6;     // days to the third stage when earlier ones are scheduled too
constexpr int K_DAYS_ALONE = 3;
constexpr int K_COPY_DAYS[] = {2, 3, 4};  // the third stage's copies, days after it

// The calendar moment `days` after `day`, at the given time of day; fields carry over.
engine::UtcDateTime onDay(const engine::UtcDateTime& day, int days, int hour) {
    engine::UtcDateTime at = day;
    at.day += days;
    at.hour = hour;
    return engine::UtcTime::fromEpochSeconds(engine::UtcTime::toEpochSeconds(at));
}

}  // namespace

int64_t NotificationSchedulerHelper::clockSeconds(const engine::UtcDateTime& moment) {
    // tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2.
    std::tm fields{};
    fields.tm_year = moment.year - 1900;
    fields.tm_mon = moment.month - 1;
    fields.tm_mday = moment.day;
    fields.tm_hour = moment.hour;
    fields.tm_min = moment.minute;
    fields.tm_sec = moment.second;
    fields.tm_isdst = 0;  // standard time all year: the clock never jumps
    return static_cast<int64_t>(std::mktime(&fields));
}

void NotificationSchedulerHelper::cancelNotificationsFired() { s_.notifications.cancelAll(); }

void NotificationSchedulerHelper::clearTimers() {
    cursor_ = 1;
    firstTimer_ = secondTimer_ = thirdTimer_ = K_NOT_SCHEDULED;
}

void NotificationSchedulerHelper::writeTimers() {
    s_.store.saveTable(core::Json{{"cursor", cursor_.value_or(1)},
                                  {"firstTimer", firstTimer_},
                                  {"secondTimer", secondTimer_},
                                  {"thirdTimer", thirdTimer_}},
                       CURSOR_FLAG);
}

void NotificationSchedulerHelper::resetCursor() {
    clearTimers();
    writeTimers();
}

void NotificationSchedulerHelper::loadCursor() {
    if (!s_.fileUtils.doesFileExist(CURSOR_FLAG, core::Directory::Documents)) {
        resetCursor();
        return;
    }
    const core::Json stored = s_.store.loadTable(CURSOR_FLAG);
    core::RecordReader in(stored, CURSOR_FLAG);
    // Only the presence of the number matters, its value is not used. Without it the timers are
    // cleared in memory and the file is left for the next writeTimers.
    if (!in.number("cursor")) {
        clearTimers();
        return;
    }
    cursor_ = 1;
    firstTimer_ = in.number("firstTimer").value_or(K_NOT_SCHEDULED);
    secondTimer_ = in.number("secondTimer").value_or(K_NOT_SCHEDULED);
    thirdTimer_ = in.number("thirdTimer").value_or(K_NOT_SCHEDULED);
}

void NotificationSchedulerHelper::fireNotificationsIfNecessary() {
    if (!cursor_) loadCursor();
    const int64_t utcNow = s_.wallClock();
    const int64_t now = clockSeconds(engine::UtcTime::fromEpochSeconds(utcNow));
    // After a departure at 0 on this clock the first two timers are 480 and 345600. Leaving again
    // a day later, now = 86400 lies between them, so only the second and third stages are
    // scheduled, counted afresh from this departure. Past the third timer nothing is scheduled
    // until resetCursor.
    if (firstTimer_ < 0 || now < firstTimer_) {
        scheduleFirst(utcNow);
        scheduleSecond(utcNow);
        scheduleThird(utcNow, K_DAYS_WITH_OTHERS);
    } else if (now > firstTimer_ && now < secondTimer_) {
        scheduleSecond(utcNow);
        scheduleThird(utcNow, K_DAYS_WITH_OTHERS);
    } else if (now > secondTimer_ && now < thirdTimer_) {
        scheduleThird(utcNow, K_DAYS_ALONE);
    }
    writeTimers();
}

std::string NotificationSchedulerHelper::alertText(const char* textKey, size_t shown) const {
    // Needs currentWord set, which the stage methods check. "PLANET" with 2 shown gives "P L _ _ _
    // _"; a word shorter than `shown` adds only spaces for the letters it lacks.
    const std::vector<std::string> letters = core::StringUtils::letters(*currentWord);
    std::string hint = letters.empty() ? std::string() : core::StringUtils::upperAscii(letters[0]);
    for (size_t i = 1; i < shown; ++i) hint += " " + (i < letters.size() ? letters[i] : std::string());
    for (size_t i = shown; i < letters.size(); ++i) hint += " _";
    return currentCategory + " : " + s_.localization.getText(textKey) + " " + hint;
}

void NotificationSchedulerHelper::schedule(const engine::UtcDateTime& at, const std::string& alert, bool withSound) {
    engine::Reminder reminder{at, alert, std::nullopt, {{"msg", "reminder"}}};
    if (withSound) reminder.sound = K_REMINDER_SOUND;
    s_.notifications.schedule(reminder);
}

void NotificationSchedulerHelper::scheduleFirst(int64_t now) {
    // Returning here leaves the timer as it was, so a first stage not yet scheduled stays at -1
    // and the next departure starts the series again.
    if (!currentWord) return;
    const engine::UtcDateTime at = engine::UtcTime::fromEpochSeconds(now + K_FIRST_DELAY);
    schedule(at, alertText("notification-first-reminder", 1), false);
    firstTimer_ = clockSeconds(at);
}

void NotificationSchedulerHelper::scheduleSecond(int64_t now) {
    if (!currentWord) return;
    const engine::UtcDateTime at = engine::UtcTime::fromEpochSeconds(now + K_SECOND_DELAY);
    schedule(at, alertText("notification-second-reminder", 2), true);
    secondTimer_ = clockSeconds(at);
}

void NotificationSchedulerHelper::scheduleThird(int64_t now, int daysAhead) {
    if (!currentWord || core::StringUtils::letters(*currentWord).size() < K_THIRD_MIN_LENGTH) return;
    const engine::UtcDateTime today = engine::UtcTime::fromEpochSeconds(now);
    const std::string alert = alertText("notification-second-reminder", 3);
    const engine::UtcDateTime at = onDay(today, daysAhead, K_THIRD_HOUR);
    schedule(at, alert, true);
    // Leaving at 10:20 with daysAhead 6 puts the stage on day 6 at 19:20 and the copies on days 8,
    // 9 and 10 at 10:20; the timer records only the stage itself.
    for (int copy : K_COPY_DAYS) schedule(onDay(today, daysAhead + copy, today.hour), alert, true);
    thirdTimer_ = clockSeconds(at);
}

}  // namespace online
