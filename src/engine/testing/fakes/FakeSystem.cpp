/*
 * Records what the game asks of the system and queues alert answers, so an answer arrives after
 * showAlert has returned.
 */
#include "engine/testing/fakes/FakeSystem.h"

#include "engine/platform/WebAddress.h"

namespace engine {

void FakeSystem::showAlert(std::string title, std::string message, std::vector<std::string> buttons,
                           AlertAnswer onAnswer) {
    if (buttons.empty()) buttons.push_back("OK");
    // With buttons "Yes" and "No" the default answer is 1. A scripted answer is used up even when
    // the alert has no handler.
    const int cancel = static_cast<int>(buttons.size()) - 1;
    int answer = cancel;
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    }
    alerts_.push_back({std::move(title), std::move(message), std::move(buttons)});
    if (onAnswer) queue_.post([onAnswer = std::move(onAnswer), answer] { onAnswer(answer); });
}

void FakeSystem::setActivityIndicator(bool on) {
    indicator_ = on;
    indicatorChanges_.push_back(on);
}

bool FakeSystem::openUrl(std::string_view url) {
    if (!WebAddress::isOpenable(url)) {
        // Kept apart from opened addresses, so a test can tell a refusal from no call.
        refused_.emplace_back(url);
        return false;
    }
    opened_.emplace_back(url);
    return true;
}

bool FakeSystem::showMailForm(const MailForm& form) {
    mails_.push_back(form);
    return true;
}

}  // namespace engine
