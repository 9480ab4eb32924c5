/*
 * Drives a DesktopSystem through injected hooks, so that alerts, address opening and exit can be
 * tested without a display or a browser. The fixture's make() builds a system whose hooks record
 * what they are given and return a scripted result, and the tests compare those records with what
 * the system reports. An alert's answer travels through the MainQueue, so a test has to drain the
 * queue before it looks at the answer. One test leaves the hooks out and runs the built-in message
 * box with the display variables unset.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/desktop/DesktopSystem.h"
#include "platform/TestSupport.h"

using namespace engine;

namespace {

class DesktopSystemTest : public ::testing::Test {
protected:
    // The hooks capture this, so a system made here must not outlive the fixture. boxAnswer is the
    // button index the box returns; nullopt stands for a box that could not be shown.
    DesktopSystem make(std::optional<int> boxAnswer, bool openSucceeds = true) {
        DesktopSystemHooks hooks;
        hooks.showMessageBox = [this, boxAnswer](const AlertSpec& alert) {
            shown.push_back(alert);
            return boxAnswer;
        };
        hooks.openWithDesktop = [this, openSucceeds](const std::string& url) {
            opened.push_back(url);
            return openSucceeds;
        };
        hooks.onExit = [this] { ++exits; };
        return DesktopSystem(queue, log.sink(), hooks);
    }

    MainQueue queue;
    platform_test::CapturedLog log;
    std::vector<AlertSpec> shown;
    std::vector<std::string> opened;
    int exits = 0;
};

TEST_F(DesktopSystemTest, TheAlertAnswersTheChosenButtonThroughTheFrameLoop) {
    struct Case {
        const char* name;
        std::optional<int> box;
        std::vector<std::string> buttons;
        int answer;
        bool logged;
    };
    // A closed box (-1), a missing display (nullopt) and an index past the end (7) fall back to
    // the last button: index 1 of two, index 0 of one. Of these, just the missing display is
    // logged.
    const Case cases[] = {
        {"first of two", 0, {"Rate", "Later"}, 0, false},
        {"second of two", 1, {"Rate", "Later"}, 1, false},
        {"closed", -1, {"Rate", "Later"}, 1, false},
        {"no display", std::nullopt, {"Rate", "Later"}, 1, true},
        {"one button, no display", std::nullopt, {"OK"}, 0, true},
        {"out of range", 7, {"Rate", "Later"}, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture lives through the whole loop, so a line left by an earlier case could upset
        // the check on the log below.
        log.lines.clear();
        DesktopSystem system = make(c.box);
        std::optional<int> answer;
        system.showAlert("Rate us", "Do you like it?", c.buttons, [&](int index) { answer = index; });
        EXPECT_FALSE(answer.has_value());  // not before the frame loop delivers it
        queue.drain(0);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(log.mentions("no display"), c.logged);
        // shown keeps growing from case to case, so the newest entry is the one that belongs to
        // this alert.
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back().title, "Rate us");
        EXPECT_EQ(shown.back().message, "Do you like it?");
        EXPECT_EQ(shown.back().buttons, c.buttons);
    }
}

TEST_F(DesktopSystemTest, AnAlertWithoutButtonsGetsOk) {
    DesktopSystem system = make(0);
    system.showAlert("Failed!", "No network", {});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].buttons, std::vector<std::string>{"OK"});
}

TEST(DesktopSystemWithoutDisplay, TheRealMessageBoxFallsBackToTheCancelButton) {
    // Both variables have to go, since a box could be reached through X11 or through Wayland and
    // would then wait for a click.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    MainQueue queue;
    platform_test::CapturedLog log;
    DesktopSystem system(queue, log.sink());
    std::optional<int> answer;
    system.showAlert("Rate us", "Now?", {"Yes", "No"}, [&](int index) { answer = index; });
    queue.drain(0);
    EXPECT_EQ(answer, 1);
    EXPECT_TRUE(log.mentions("answered \"No\""));
}

TEST_F(DesktopSystemTest, OnlyPlainAddressesReachTheDesktopAndNoneIsLogged) {
    DesktopSystem system = make(0);
    EXPECT_TRUE(system.openUrl("https://example.org/app?id=SECRET1"));
    EXPECT_FALSE(system.openUrl("file:///home/ann/.ssh/id_rsa?SECRET2"));
    EXPECT_FALSE(system.openUrl("javascript:SECRET3"));
    // The query reaches the desktop intact, while the SECRET markers planted in the three
    // addresses show whether a log line quotes one of them.
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/app?id=SECRET1"});
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_FALSE(log.mentions("SECRET"));
}

TEST_F(DesktopSystemTest, AFailedHandOverIsReported) {
    DesktopSystem system = make(0, false);
    EXPECT_FALSE(system.openUrl("https://example.org"));
    EXPECT_TRUE(log.mentions("could not open"));
}

TEST_F(DesktopSystemTest, TheMailFormOpensAsAMailtoAddress) {
    DesktopSystem system = make(0);
    MailForm form;
    form.to = {"help@example.org"};
    form.subject = "Help";
    form.body = "line 1\nline 2";
    EXPECT_TRUE(system.showMailForm(form));
    EXPECT_EQ(opened, std::vector<std::string>{"mailto:help@example.org?subject=Help&body=line%201%0D%0Aline%202"});
}

TEST_F(DesktopSystemTest, TheIndicatorAndExitDoWhatTheySay) {
    DesktopSystem system = make(0);
    EXPECT_FALSE(system.isActivityIndicatorOn());
    system.setActivityIndicator(true);  // without video only the state changes
    EXPECT_TRUE(system.isActivityIndicatorOn());
    system.setActivityIndicator(false);
    EXPECT_FALSE(system.isActivityIndicatorOn());
    system.exit();
    EXPECT_EQ(exits, 1);
}

}  // namespace
