#pragma once
// Local notifications for tests: what is scheduled and how often everything was cancelled.
// The test sets the notification clock and asks which reminders are due by then.
#include <vector>

#include "engine/platform/Notifications.h"

namespace engine {

class FakeNotifications : public Notifications {
public:
    struct Scheduled {
        ReminderId id;
        Reminder reminder;
    };

    ReminderId schedule(const Reminder& reminder) override {
        scheduled_.push_back({nextId_, reminder});
        ++scheduleCalls_;
        return nextId_++;
    }
    void cancelAll() override {
        scheduled_.clear();
        ++cancelCalls_;
    }

    void setNow(const UtcDateTime& now) { now_ = now; }
    // The reminders still scheduled whose time is not after the clock.
    std::vector<Reminder> due() const {
        std::vector<Reminder> out;
        for (const auto& s : scheduled_)
            if (UtcTime::toEpochSeconds(s.reminder.at) <= UtcTime::toEpochSeconds(now_)) out.push_back(s.reminder);
        return out;
    }

    const std::vector<Scheduled>& scheduled() const { return scheduled_; }
    int scheduleCalls() const { return scheduleCalls_; }
    int cancelCalls() const { return cancelCalls_; }

private:
    std::vector<Scheduled> scheduled_;
    UtcDateTime now_;
    ReminderId nextId_ = 1;
    int scheduleCalls_ = 0;
    int cancelCalls_ = 0;
};

}  // namespace engine
