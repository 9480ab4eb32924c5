#pragma once
// Local reminders on the desktop. Scheduled reminders are kept in a file of the platform's
// own, so that they survive a restart of the game, and are shown through the desktop's
// notification service when they fall due while the game runs (checked about once a second
// from the frame loop). A reminder that fell due while the game was closed is not shown
// late: it is dropped when the game starts. Without a notification service, reminders fall
// due silently and one line says so. A store that cannot be read is left as it is for the run
// (reminders are then kept in memory only); a damaged one is set aside (RecordFile).
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Lifeline.h"
#include "engine/core/MainQueue.h"
#include "engine/desktop/NotificationPresenter.h"
#include "engine/platform/WallClock.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/PlatformLog.h"
#include "engine/time/Clock.h"

namespace engine {

class DesktopNotifications : public Notifications {
public:
    struct Setup {
        std::filesystem::path storeFile;    // e.g. <platform>/notifications.json
        std::filesystem::path resourceDir;  // where reminder sounds are found
        std::unique_ptr<NotificationPresenter> presenter;
        WallClock wallClock = systemWallClock();
        int checkEveryMs = 1000;
    };

    DesktopNotifications(MainQueue& queue, const Clock& clock, Setup setup, PlatformLog log = stderrLog());
    ~DesktopNotifications() override;
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;

    ReminderId schedule(const Reminder& reminder) override;
    void cancelAll() override;

    size_t scheduledCount() const { return scheduled_.size(); }
    // Shows and forgets the reminders that are due now. Runs by itself every check.
    void deliverDue();

private:
    struct Stored {
        ReminderId id;
        int64_t epoch;
        Reminder reminder;
    };
    void load();
    void save();
    void armCheck();

    MainQueue& queue_;
    const Clock& clock_;
    Setup setup_;
    PlatformLog log_;
    std::vector<Stored> scheduled_;
    ReminderId nextId_ = 1;
    bool failureLogged_ = false;
    bool keepFileAsItIs_ = false;  // the store could not be read: reminders live in memory only
    Lifeline lifeline_;  // the check still in the inbox stops with this service
};

}  // namespace engine
