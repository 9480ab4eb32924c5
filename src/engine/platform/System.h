#pragma once
// Native dialogs and the system around the game: alerts, the activity indicator, web
// addresses, the mail form, exiting and the status bar. Call from the event thread; the
// button chosen in an alert comes back through the frame loop's inbox.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct MailForm {
    std::vector<std::string> to;
    std::string subject;
    std::string body;
};

// The index, from 0, of the button chosen in buttons.
using AlertAnswer = std::function<void(int buttonIndex)>;

class System {
public:
    virtual ~System() = default;

    // A modal alert with a title, a message and its buttons (one "OK" when none is given).
    // The last button is the cancel button: it is the answer when the alert is dismissed or
    // cannot be shown at all.
    virtual void showAlert(std::string title, std::string message, std::vector<std::string> buttons,
                           AlertAnswer onAnswer = {}) = 0;

    // The busy indicator over the screen while work is under way.
    virtual void setActivityIndicator(bool on) = 0;
    virtual bool isActivityIndicatorOn() const = 0;

    // Opens an http, https or mailto address with the system's handler. Any other address is
    // refused and logged. True when it was handed over.
    virtual bool openUrl(std::string_view url) = 0;

    // Opens the mail form with the recipients, subject and body filled in; the player sends
    // or discards it there. True when it was handed over.
    virtual bool showMailForm(const MailForm& form) = 0;

    // Ends the game the way closing its window does.
    virtual void exit() = 0;

    virtual void hideStatusBar() = 0;
};

}  // namespace engine
