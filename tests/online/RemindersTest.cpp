// Local reminders of the word in play: the three stages with their texts, dates and sounds, the
// stages still ahead on a later departure, the timers in "notif_flag" and the reminder clock.
#include "online/support/OnlineWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::UtcDateTime;
using online::NotificationSchedulerHelper;

constexpr int64_t kMinute = 60;
constexpr int64_t kDay = 86400;
// Played by the second and third stages; the first stage has no sound of its own.
const char* kSound = "assets/sounds/sound_displaying_badge.wav";

// Gives each test a fresh world with a word already in play, and short names for leaving the game
// and coming back.
class Reminders : public ::testing::Test {
protected:
    // Nothing is scheduled without a word, so most tests rely on this one being set; those that
    // need another word or none change it themselves.
    Reminders() { play("CHATEAU", "Animals"); }

    game::App& app() { return *world.app; }
    NotificationSchedulerHelper& reminders() { return app().notificationScheduler; }
    void play(const char* word, const char* category) {
        reminders().currentWord = word;
        reminders().currentCategory = category;
    }
    // The player leaves the game (with reminders on) and comes back at once.
    void leave() { reminders().fireNotificationsIfNecessary(); }
    void comeBack() { reminders().cancelNotificationsFired(); }

    // The second and third stages share one text; only the hint that follows it tells them apart.
    std::string text(int stage) const {
        return world.app->localization.getText(stage == 1 ? "notification-first-reminder" : "notification-second-reminder");
    }
    std::vector<engine::Reminder> scheduled() const {
        std::vector<engine::Reminder> out;
        for (const auto& s : world.fakes.notifications.scheduled()) out.push_back(s.reminder);
        return out;
    }
    // Builds the expected "notif_flag" document. A stage without a date is written as -1, and the
    // cursor is 1 in each document built here.
    core::Json timers(std::optional<UtcDateTime> first, std::optional<UtcDateTime> second,
                      std::optional<UtcDateTime> third) const {
        const auto clock = [](const std::optional<UtcDateTime>& t) {
            // The file holds the reminder clock's seconds, not plain epoch seconds; the last test
            // in this file shows the difference.
            return t ? NotificationSchedulerHelper::clockSeconds(*t) : -1;
        };
        return {{"cursor", 1}, {"firstTimer", clock(first)}, {"secondTimer", clock(second)}, {"thirdTimer", clock(third)}};
    }

    onlinetest::OnlineWorld world;  // the date: 2024-03-09 10:15:30 UTC
};

// Stages count from 1, so stage 1 takes the first entry of the list of alerts.
struct Expected {
    UtcDateTime at;
    int stage;
};

void expectReminders(const std::vector<engine::Reminder>& got, const std::vector<Expected>& expected,
                     const std::vector<std::string>& alerts) {
    // A failed assertion here leaves only this helper, not the test that called it, but it does
    // keep the loop from reading past the end.
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE("reminder " + std::to_string(i));
        EXPECT_EQ(got[i].at, expected[i].at);
        EXPECT_EQ(got[i].alert, alerts[expected[i].stage - 1]);
        EXPECT_EQ(got[i].sound, expected[i].stage == 1 ? std::nullopt : std::optional<std::string>(kSound));
        EXPECT_EQ(got[i].custom, core::Json({{"msg", "reminder"}}));
    }
}

// Leaving at 10:15:30 on 9 March gives the first stage 8 minutes later and the second 4 days later
// at the same time. The third comes after 6 days with the hour set to 19 and the minutes and
// seconds kept, then three copies after 8, 9 and 10 days at the time of leaving.
TEST_F(Reminders, TheFirstDepartureSchedulesTheWholeSeries) {
    leave();
    const std::vector<std::string> alerts = {
        "Animals : " + text(1) + " C _ _ _ _ _ _",
        "Animals : " + text(2) + " C H _ _ _ _ _",
        "Animals : " + text(3) + " C H A _ _ _ _",
    };
    expectReminders(scheduled(),
                    {{{2024, 3, 9, 10, 23, 30}, 1},
                     {{2024, 3, 13, 10, 15, 30}, 2},
                     {{2024, 3, 15, 19, 15, 30}, 3},
                     {{2024, 3, 17, 10, 15, 30}, 3},
                     {{2024, 3, 18, 10, 15, 30}, 3},
                     {{2024, 3, 19, 10, 15, 30}, 3}},
                    alerts);
    // Only the first of the four third-stage reminders is recorded; its copies have no timer.
    EXPECT_EQ(world.documentJson("notif_flag"),
              timers(UtcDateTime{2024, 3, 9, 10, 23, 30}, UtcDateTime{2024, 3, 13, 10, 15, 30},
                     UtcDateTime{2024, 3, 15, 19, 15, 30}));
}

// The stages show one, two and three characters, each separated by a space, with a blank for each
// character still hidden. Letter case is kept.
TEST_F(Reminders, HintsShowTheFirstLettersWholeAndBlankTheRest) {
    struct Case {
        const char* word;
        const char* first;
        const char* second;
        const char* third;  // none for words of four characters or fewer
    };
    // Length is counted in characters, not bytes, so É takes one place. Hyphens and spaces count
    // as characters too: in LA MER the third stage shows the word's own space between two
    // separators, hence three spaces in a row.
    const Case cases[] = {
        {"CHAT", "C _ _ _", "C H _ _", nullptr},
        {"CHATS", "C _ _ _ _", "C H _ _ _", "C H A _ _"},
        {"chats", "C _ _ _ _", "C h _ _ _", "C h a _ _"},
        {"ÉTOILE", "É _ _ _ _ _", "É T _ _ _ _", "É T O _ _ _"},
        {"ÇA", "Ç _", "Ç A", nullptr},
        {"T-SHIRT", "T _ _ _ _ _ _", "T - _ _ _ _ _", "T - S _ _ _ _"},
        {"LA MER", "L _ _ _ _ _", "L A _ _ _ _", "L A   _ _ _"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        // The world is shared by all the words, so the reminders and timers of the previous word
        // are cleared first.
        world.fakes.notifications.cancelAll();
        reminders().resetCursor();
        play(c.word, "Mots");
        leave();
        const auto got = scheduled();
        // A longer word gets one reminder for each of the first two stages and four for the third;
        // a short word stops after the second stage.
        ASSERT_EQ(got.size(), c.third ? 6u : 2u);
        EXPECT_EQ(got[0].alert, "Mots : " + text(1) + " " + c.first);
        EXPECT_EQ(got[1].alert, "Mots : " + text(2) + " " + c.second);
        if (c.third) {
            for (size_t i = 2; i < got.size(); ++i) EXPECT_EQ(got[i].alert, "Mots : " + text(3) + " " + c.third);
        }
    }
}

// Each case leaves once at the start, comes back, and leaves again after the given time. The
// stored timers decide which stages are still ahead, and those are dated anew from the second
// departure.
TEST_F(Reminders, ALaterDepartureSchedulesOnlyTheStagesStillAhead) {
    // The timers left by the first departure, which the stages that are not scheduled again must
    // keep.
    const UtcDateTime first{2024, 3, 9, 10, 23, 30}, second{2024, 3, 13, 10, 15, 30}, third{2024, 3, 15, 19, 15, 30};
    struct Case {
        const char* name;
        int64_t after;  // seconds from the first departure
        std::vector<Expected> reminders;
        core::Json timers;
    };
    // A day later the second stage moves to 14 March, 4 days after the new departure, while the
    // first timer stays. Once only the third is left it comes 3 days ahead instead of 6, so
    // leaving on 14 March gives the 17th. A departure at the exact second of a timer falls in no
    // interval and schedules nothing.
    const Case cases[] = {
        {"within 8 minutes: the whole series anew", 5 * kMinute,
         {{{2024, 3, 9, 10, 28, 30}, 1},
          {{2024, 3, 13, 10, 20, 30}, 2},
          {{2024, 3, 15, 19, 20, 30}, 3},
          {{2024, 3, 17, 10, 20, 30}, 3},
          {{2024, 3, 18, 10, 20, 30}, 3},
          {{2024, 3, 19, 10, 20, 30}, 3}},
         timers(UtcDateTime{2024, 3, 9, 10, 28, 30}, UtcDateTime{2024, 3, 13, 10, 20, 30},
                UtcDateTime{2024, 3, 15, 19, 20, 30})},
        {"at the first reminder's moment: nothing", 8 * kMinute, {}, timers(first, second, third)},
        {"between the first and the second: the second and the third", kDay,
         {{{2024, 3, 14, 10, 15, 30}, 2},
          {{2024, 3, 16, 19, 15, 30}, 3},
          {{2024, 3, 18, 10, 15, 30}, 3},
          {{2024, 3, 19, 10, 15, 30}, 3},
          {{2024, 3, 20, 10, 15, 30}, 3}},
         timers(first, UtcDateTime{2024, 3, 14, 10, 15, 30}, UtcDateTime{2024, 3, 16, 19, 15, 30})},
        {"at the second reminder's moment: nothing", 4 * kDay, {}, timers(first, second, third)},
        {"between the second and the third: the third alone, 3 days ahead", 5 * kDay,
         {{{2024, 3, 17, 19, 15, 30}, 3},
          {{2024, 3, 19, 10, 15, 30}, 3},
          {{2024, 3, 20, 10, 15, 30}, 3},
          {{2024, 3, 21, 10, 15, 30}, 3}},
         timers(first, second, UtcDateTime{2024, 3, 17, 19, 15, 30})},
        {"at the third reminder's moment: nothing", 6 * kDay + 9 * 60 * kMinute, {}, timers(first, second, third)},
        {"after the third: nothing", 20 * kDay, {}, timers(first, second, third)},
    };
    const int64_t start = world.utcNow;
    const std::vector<std::string> alerts = {"Animals : " + text(1) + " C _ _ _ _ _ _",
                                             "Animals : " + text(2) + " C H _ _ _ _ _",
                                             "Animals : " + text(3) + " C H A _ _ _ _"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world.utcNow = start;
        // Forgets the timers of the previous case, so the first departure below schedules the
        // whole series whatever came before.
        reminders().resetCursor();
        leave();
        // Cancels the first departure's reminders, so the list checked below holds only what the
        // second one scheduled.
        comeBack();
        world.utcNow = start + c.after;
        leave();
        expectReminders(scheduled(), c.reminders, alerts);
        EXPECT_EQ(world.documentJson("notif_flag"), c.timers);
        // Empties the list for the next case, which shares this world.
        comeBack();
    }
}

TEST_F(Reminders, DatesCarryOverMonthAndYearEnds) {
    struct Case {
        UtcDateTime now;
        UtcDateTime second;
        UtcDateTime third;
        UtcDateTime lastCopy;
    };
    // Four days after 27 February is 2 March in the leap year 2024 but 3 March in 2023. The last
    // row crosses into a new year, and its third date shows the hour replaced while 59:59 stays.
    const Case cases[] = {
        {{2024, 2, 27, 8, 0, 0}, {2024, 3, 2, 8, 0, 0}, {2024, 3, 4, 19, 0, 0}, {2024, 3, 8, 8, 0, 0}},
        {{2023, 2, 27, 8, 0, 0}, {2023, 3, 3, 8, 0, 0}, {2023, 3, 5, 19, 0, 0}, {2023, 3, 9, 8, 0, 0}},
        {{2023, 12, 30, 23, 59, 59}, {2024, 1, 3, 23, 59, 59}, {2024, 1, 5, 19, 59, 59}, {2024, 1, 9, 23, 59, 59}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::UtcTime::toIso8601(engine::UtcTime::toEpochSeconds(c.now)));
        world.fakes.notifications.cancelAll();
        reminders().resetCursor();
        world.setDate(c.now);
        leave();
        const auto got = scheduled();
        ASSERT_EQ(got.size(), 6u);
        // Positions in the series of six: 1 is the second stage, 2 the third and 5 its last copy,
        // ten days after leaving.
        EXPECT_EQ(got[1].at, c.second);
        EXPECT_EQ(got[2].at, c.third);
        EXPECT_EQ(got[5].at, c.lastCopy);
    }
}

// Leaving still writes the file, with -1 for each stage, so the timers say that none is scheduled.
TEST_F(Reminders, WithoutAWordInPlayNothingIsScheduledButTheTimersAreWritten) {
    reminders().currentWord.reset();
    leave();
    EXPECT_TRUE(scheduled().empty());
    EXPECT_EQ(world.documentJson("notif_flag"), timers(std::nullopt, std::nullopt, std::nullopt));
}

// Loads the timers as at a start of the game, checks the file, then leaves to see which stages the
// loaded timers still allow.
TEST_F(Reminders, TheTimersAreReadFromTheirFile) {
    // Eight days before the world's date, so all three stages count as past.
    const int64_t past = NotificationSchedulerHelper::clockSeconds({2024, 3, 1, 0, 0, 0});
    core::Json stages = {{"firstTimer", past}, {"secondTimer", past + 1}, {"thirdTimer", past + 2}};
    // Taken before the cursor is added, so the two documents differ in that field alone. Without
    // it the past timers are disregarded and all six reminders are scheduled; with it none is.
    const std::string withoutCursor = stages.dump();
    stages["cursor"] = 1;
    const std::string spent = stages.dump();
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        size_t scheduledOnLeaving;
        std::optional<std::string> afterLoading;  // the file after loadCursor
    };
    const Case cases[] = {
        {"no file: none scheduled, and written", std::nullopt, 6,
         R"({"cursor":1,"firstTimer":-1,"secondTimer":-1,"thirdTimer":-1})"},
        {"no cursor: none scheduled, the file left", withoutCursor, 6, withoutCursor},
        {"every stage past", spent, 0, spent},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A world of its own for each case, so no timers are carried over; the fixture's world is
        // not used here.
        onlinetest::OnlineWorld launch;
        if (c.stored) launch.writeDocument("notif_flag", *c.stored);
        auto& helper = launch.app->notificationScheduler;
        // The stored file must be in place before this call, which reads it.
        helper.loadCursor();
        // Checked before leaving, because a departure may write the file again.
        EXPECT_EQ(launch.documentJson("notif_flag"), core::Json::parse(*c.afterLoading));
        // Only the word is set: the count of reminders does not depend on a category.
        helper.currentWord = "CHATEAU";
        helper.fireNotificationsIfNecessary();
        EXPECT_EQ(launch.fakes.notifications.scheduled().size(), c.scheduledOnLeaving);
    }
}

// The last two departures happen at the same moment, so the reset alone makes the difference
// between no reminder and the whole series.
TEST_F(Reminders, AfterTheHomeScreenTheNextDepartureSchedulesEveryStageAgain) {
    leave();
    comeBack();
    world.utcNow += 20 * kDay;
    leave();
    EXPECT_TRUE(scheduled().empty());
    reminders().resetCursor();
    leave();
    EXPECT_EQ(scheduled().size(), 6u);
}

TEST_F(Reminders, ComingBackCancelsEveryReminderAndKeepsTheTimers) {
    leave();
    // Kept as text, to show that coming back does not touch the file at all.
    const auto flag = world.document("notif_flag");
    comeBack();
    EXPECT_TRUE(scheduled().empty());
    EXPECT_EQ(world.fakes.notifications.cancelCalls(), 1);
    EXPECT_EQ(world.document("notif_flag"), flag);
    world.utcNow += kDay;
    leave();
    // The second stage, the third and its three copies.
    EXPECT_EQ(scheduled().size(), 5u);  // the series goes on from the second stage
}

// Noon UTC is read as noon in a zone one hour east, which is 11:00 UTC, so the result is 3600 less
// than the epoch seconds. July gives the same difference as January; applying summer time would
// make it 7200.
TEST(ReminderClock, ReadsTheUtcFieldsAsLocalStandardTimeAllYear) {
    const char* saved = std::getenv("TZ");
    // Copied into a string, because the pointer from getenv may no longer be valid once setenv has
    // run.
    const std::optional<std::string> before = saved ? std::optional<std::string>(saved) : std::nullopt;
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);  // one hour east, summer time from March to October
    // Makes the C library read the changed TZ before any conversion.
    tzset();
    for (const UtcDateTime& t : {UtcDateTime{2024, 1, 15, 12, 0, 0}, UtcDateTime{2024, 7, 15, 12, 0, 0}}) {
        // A failure here does not end the test, so the zone is still restored below.
        EXPECT_EQ(NotificationSchedulerHelper::clockSeconds(t), engine::UtcTime::toEpochSeconds(t) - 3600);
    }
    // An unset TZ is restored by removing it, since an empty value would not mean the same as
    // none. The zone belongs to the whole process, and later tests would otherwise inherit this
    // one.
    if (before) setenv("TZ", before->c_str(), 1);
    else unsetenv("TZ");
    tzset();
}

}  // namespace
