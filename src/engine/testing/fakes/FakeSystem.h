#pragma once
// Dialogs and system services for tests: alerts are recorded and answered with the button
// the test chose (by default the cancel, last, button) through the frame loop's inbox;
// opened addresses, mail forms, exits and the indicator are recorded. Addresses follow the
// same rule as the desktop: only http, https and mailto are opened.
#include <deque>
#include <string>
#include <vector>

#include "engine/core/MainQueue.h"
#include "engine/platform/System.h"

namespace engine {

class FakeSystem : public System {
public:
    struct Alert {
        std::string title;
        std::string message;
        std::vector<std::string> buttons;
    };

    explicit FakeSystem(MainQueue& queue) : queue_(queue) {}

    void showAlert(std::string title, std::string message, std::vector<std::string> buttons,
                   AlertAnswer onAnswer = {}) override;
    void setActivityIndicator(bool on) override;
    bool isActivityIndicatorOn() const override { return indicator_; }
    bool openUrl(std::string_view url) override;
    bool showMailForm(const MailForm& form) override;
    void exit() override { ++exits_; }
    void hideStatusBar() override { statusBarHidden_ = true; }

    // The next alerts are answered with these button indexes, in order.
    void answerNextAlert(int buttonIndex) { answers_.push_back(buttonIndex); }

    const std::vector<Alert>& alerts() const { return alerts_; }
    const std::vector<std::string>& openedUrls() const { return opened_; }
    const std::vector<std::string>& refusedUrls() const { return refused_; }
    const std::vector<MailForm>& mailForms() const { return mails_; }
    const std::vector<bool>& indicatorChanges() const { return indicatorChanges_; }
    int exits() const { return exits_; }
    bool statusBarHidden() const { return statusBarHidden_; }

private:
    MainQueue& queue_;
    std::deque<int> answers_;
    std::vector<Alert> alerts_;
    std::vector<std::string> opened_, refused_;
    std::vector<MailForm> mails_;
    std::vector<bool> indicatorChanges_;
    bool indicator_ = false;
    bool statusBarHidden_ = false;
    int exits_ = 0;
};

}  // namespace engine
