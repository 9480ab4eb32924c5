/*
 * Follows reminders from scheduling through their file to the moment they are shown, with time
 * moved by hand. The fixture's make() builds a service over the store file, and pass() moves the
 * clocks and drains the queue, which is where due reminders are noticed. What the presenter was
 * asked to show collects in `shown`. Since the file, the clocks and that list belong to the
 * fixture, a test can drop one service and make another to play a restart.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/desktop/DesktopNotifications.h"
#include "platform/TestSupport.h"

using namespace engine;

namespace {

struct Shown {
    std::string title, body;
    std::optional<std::filesystem::path> sound;
};

class RecordingPresenter : public NotificationPresenter {
public:
    // Holds a reference to the fixture's list because the presenter itself is handed over to the
    // service, while the test still has to read what was shown.
    RecordingPresenter(std::vector<Shown>& shown, bool works) : shown_(shown), works_(works) {}
    bool show(const std::string& title, const std::string& body, const std::optional<std::filesystem::path>& sound,
              std::string* error) override {
        // The text set here comes back in the service's log line, where a test searches for "not
        // available (no session bus)".
        if (!works_) {
            *error = "no session bus";
            return false;
        }
        shown_.push_back({title, body, sound});
        return true;
    }

private:
    std::vector<Shown>& shown_;
    bool works_;
};

constexpr int64_t kStart = 1709208000;  // 2024-02-29 12:00:00 UTC

class DesktopNotificationsTest : public ::testing::Test {
protected:
    std::unique_ptr<DesktopNotifications> make(bool presenterWorks = true) {
        DesktopNotifications::Setup setup;
        setup.storeFile = store;
        setup.resourceDir = "/res";
        setup.presenter = std::make_unique<RecordingPresenter>(shown, presenterWorks);
        // Reads `wallNow` anew on each call, so a service already built sees the time move.
        setup.wallClock = [this] { return wallNow; };
        return std::make_unique<DesktopNotifications>(queue, clock, std::move(setup), log.sink());
    }

    // Moves both clocks on and lets the frame loop run its checks.
    void pass(int seconds) {
        // Only the wall time moves by `seconds`; the other clock advances 1000 ms whatever the
        // argument. pass(4 * 86400) is thus one round of checks after a jump of four days, not
        // four days of checks.
        wallNow += seconds;
        clock.advance(1000);
        queue.drain(clock.nowMs());
    }

    Reminder at(int64_t epoch, std::string alert) {
        Reminder r;
        r.at = UtcTime::fromEpochSeconds(epoch);
        r.alert = std::move(alert);
        r.custom = {{"msg", "reminder"}};
        return r;
    }

    // Reads the file afresh each time, so it shows what is on disk and not what the service holds
    // in memory. A missing or broken file makes the parse throw and the test fail.
    nlohmann::json stored() const {
        std::ifstream in(store);
        return nlohmann::json::parse(in);
    }

    platform_test::TempDir temp;
    std::filesystem::path store = temp.path() / "platform" / "notifications.json";
    platform_test::ManualClock clock;
    platform_test::CapturedLog log;
    MainQueue queue;
    std::vector<Shown> shown;
    int64_t wallNow = kStart;
};

TEST_F(DesktopNotificationsTest, AReminderIsKeptInItsFileAndShownWhenDue) {
    auto notifications = make();
    Reminder first = at(kStart + 480, "Food : Find the word C _ _ _");
    Reminder later = at(kStart + 4 * 86400, "Food : Find the word C H _ _");
    later.sound = "assets/sounds/sound_displaying_badge.wav";
    notifications->schedule(first);
    notifications->schedule(later);

    const auto file = stored();
    ASSERT_EQ(file["reminders"].size(), 2u);
    EXPECT_EQ(file["reminders"][0]["at"], "2024-02-29T12:08:00Z");
    EXPECT_EQ(file["reminders"][0]["custom"], (nlohmann::json{{"msg", "reminder"}}));
    EXPECT_EQ(file["reminders"][1]["sound"], "assets/sounds/sound_displaying_badge.wav");

    // One second short of the 480 the first reminder is set for; the next pass lands exactly on
    // it, and that already counts as due.
    pass(479);
    EXPECT_TRUE(shown.empty());
    pass(1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Quorvane");
    EXPECT_EQ(shown[0].body, "Food : Find the word C _ _ _");
    EXPECT_FALSE(shown[0].sound.has_value());
    // A shown reminder leaves the file straight away, so a restart cannot show it again.
    EXPECT_EQ(stored()["reminders"].size(), 1u);

    pass(4 * 86400);
    ASSERT_EQ(shown.size(), 2u);
    // The reminder names its sound relative to the resources, and the service puts the resource
    // folder in front.
    EXPECT_EQ(shown[1].sound, std::filesystem::path("/res/assets/sounds/sound_displaying_badge.wav"));
    EXPECT_EQ(notifications->scheduledCount(), 0u);
    pass(86400);
    EXPECT_EQ(shown.size(), 2u);  // each is shown once
}

TEST_F(DesktopNotificationsTest, CancellingRemovesEveryReminder) {
    auto notifications = make();
    notifications->schedule(at(kStart + 60, "a"));
    notifications->schedule(at(kStart + 120, "b"));
    notifications->cancelAll();
    EXPECT_EQ(stored()["reminders"].size(), 0u);
    pass(600);
    EXPECT_TRUE(shown.empty());
}

TEST_F(DesktopNotificationsTest, RemindersOutliveARestartButNotTheirTime) {
    {
        auto notifications = make();
        notifications->schedule(at(kStart + 60, "missed while closed"));
        notifications->schedule(at(kStart + 3600, "still ahead"));
    }
    // Ten minutes later the reminder set for 60 seconds is past and the one for 3600 is not. The
    // past one is dropped and logged, not shown late; the pass of 3000 below then lands exactly on
    // the other.
    wallNow += 600;
    auto notifications = make();
    EXPECT_EQ(notifications->scheduledCount(), 1u);
    EXPECT_TRUE(log.mentions("1 reminder(s) fell due while the game was closed"));
    pass(3000);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].body, "still ahead");
}

TEST_F(DesktopNotificationsTest, ADamagedStoreIsSetAsideWithoutFailing) {
    std::filesystem::create_directories(store.parent_path());
    // Each text is paired with the number of reminders that must survive it. In the last one the
    // bad entries are skipped singly. The good one has only an `epoch`, 82000 seconds after the
    // start, so it is not dropped as missed.
    const std::pair<const char*, size_t> cases[] = {
        {"not json at all", 0},
        {"[1, 2]", 0},
        {"{\"reminders\": 5}", 0},
        {"{\"reminders\": [{\"epoch\": \"soon\", \"alert\": \"x\"}, {\"alert\": 3}, 7,"
         " {\"epoch\": 1709290000, \"alert\": \"kept\"}]}",
         1},
    };
    for (const auto& [text, kept] : cases) {
        SCOPED_TRACE(text);
        // The stream is a temporary and closes at the end of this statement, so the text is on
        // disk before make() reads it.
        std::ofstream(store) << text;
        auto notifications = make();
        EXPECT_EQ(notifications->scheduledCount(), kept);
    }
}

TEST_F(DesktopNotificationsTest, WithoutANotificationServiceOneLineIsLogged) {
    auto notifications = make(false);
    notifications->schedule(at(kStart + 1, "a"));
    notifications->schedule(at(kStart + 2, "b"));
    notifications->schedule(at(kStart + 30, "c"));
    // Two reminders fall due in this pass and the third in the next. They are dropped although
    // they could not be shown, and the log still gets one line in all.
    pass(5);
    pass(60);
    EXPECT_EQ(notifications->scheduledCount(), 0u);
    size_t lines = 0;
    for (const auto& line : log.lines) lines += line.find("not available (no session bus)") != std::string::npos;
    EXPECT_EQ(lines, 1u);
}

TEST_F(DesktopNotificationsTest, NothingRunsOnceTheServiceIsGone) {
    auto notifications = make();
    notifications->schedule(at(kStart + 1, "a"));
    notifications.reset();
    pass(60);  // its check is still in the inbox
    EXPECT_TRUE(shown.empty());
}

TEST(LibnotifyPresenter, WithoutASessionBusShowFailsAndSaysWhy) {
    // No socket exists at this path, so show() fails in the same way on a machine that does have a
    // session bus.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/quorvane-test-bus", 1);
    unsetenv("DISPLAY");
    LibnotifyPresenter presenter("Quorvane tests");
    std::string error;
    EXPECT_FALSE(presenter.show("Quorvane", "a <b>reminder</b> & more", std::nullopt, &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
