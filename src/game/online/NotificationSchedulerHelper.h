#pragma once
// Local reminders of the word in play. When the player leaves the game with reminders on, up
// to three stages are scheduled: 8 minutes later the word's first letter, 4 days later two
// letters, and (for words longer than four characters) three letters some days later at
// 19:00 UTC, with three more copies of it on the following days. When each stage was last due
// is kept in "notif_flag", so that a later departure schedules only the stages still ahead.
//
// The timers are on the game's reminder clock: the UTC calendar fields of a moment read as if
// they were local (standard) time. Older installs stored their timers that way, so every
// "now" is taken on the same clock and the comparisons stay exact.
#include "engine/platform/WallClock.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/UtcDateTime.h"
#include "game/core/FileUtils.h"
#include "game/core/RecordJson.h"
#include "game/core/loadsave.h"
#include "game/shell/SharedLocalization.h"

#include <cstdint>
#include <optional>
#include <string>

namespace online {

class NotificationSchedulerHelper {
public:
    static constexpr const char* CURSOR_FLAG = "notif_flag";
    static constexpr const char* K_REMINDER_SOUND = "assets/sounds/sound_displaying_badge.wav";
    static constexpr core::Number K_NOT_SCHEDULED = -1;

    struct Services {
        core::loadsave& store;
        core::FileUtils& fileUtils;
        const shell::SharedLocalization& localization;  // texts in the device language
        engine::Notifications& notifications;
        const engine::WallClock& wallClock;  // the calendar time, UTC
    };

    explicit NotificationSchedulerHelper(Services services) : s_(services) {}

    // The word in play as stored (upper case) and its category's display name, set by the
    // play screen. Without a word no stage is scheduled.
    std::optional<std::string> currentWord;
    std::string currentCategory;

    // Schedules the stages still due and writes the timers. Start-up calls it when the game is
    // suspended with the "notif" setting at exactly 1; the settings screen when reminders are
    // switched on.
    void fireNotificationsIfNecessary();
    // Cancels every reminder the game has scheduled; the timers stay. Start-up calls it when
    // the game starts and when it resumes; the play screen when a word is solved; the settings
    // screen when reminders are switched off.
    void cancelNotificationsFired();
    // Reads the timers from "notif_flag"; a missing file is written with none scheduled.
    void loadCursor();
    // None scheduled, written: the next departure schedules the whole series again.
    void resetCursor();

    // A moment on the reminder clock: its UTC calendar fields read as local standard time.
    static int64_t clockSeconds(const engine::UtcDateTime& moment);

private:
    void scheduleFirst(int64_t now);
    void scheduleSecond(int64_t now);
    void scheduleThird(int64_t now, int daysAhead);
    void schedule(const engine::UtcDateTime& at, const std::string& alert, bool withSound);
    // "<category> : <text> " and the word's first `shown` characters, the rest as blanks.
    std::string alertText(const char* textKey, size_t shown) const;
    void writeTimers();
    void clearTimers();

    Services s_;
    std::optional<core::Number> cursor_;
    core::Number firstTimer_ = K_NOT_SCHEDULED;
    core::Number secondTimer_ = K_NOT_SCHEDULED;
    core::Number thirdTimer_ = K_NOT_SCHEDULED;
};

}  // namespace online
