#pragma once
// Dialogs and system services on the desktop: SDL message boxes for alerts, the busy
// cursor, and the desktop's own handler (xdg-open) for web and mailto: addresses.
//
// With no display an alert cannot be shown: it is logged and answered with its cancel
// (last) button, as if the player had dismissed it. The spinner of the activity indicator
// is drawn by the frame loop, which reads isActivityIndicatorOn().
#include <functional>
#include <optional>

#include "engine/core/MainQueue.h"
#include "engine/platform/PlatformLog.h"
#include "engine/platform/System.h"

namespace engine {

struct AlertSpec {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

// What the desktop system does through the operating system, replaceable in tests.
struct DesktopSystemHooks {
    // Shows a modal box; the index of the button chosen, -1 when it was closed, or nothing
    // when no box could be shown at all.
    std::function<std::optional<int>(const AlertSpec&)> showMessageBox;
    // Hands an address to the desktop's handler; false when that failed.
    std::function<bool(const std::string& url)> openWithDesktop;
    // Ends the game; by default a quit event is pushed to the frame loop.
    std::function<void()> onExit;

    static DesktopSystemHooks sdl();
};

class DesktopSystem : public System {
public:
    DesktopSystem(MainQueue& queue, PlatformLog log = stderrLog(), DesktopSystemHooks hooks = DesktopSystemHooks::sdl());
    ~DesktopSystem() override;
    DesktopSystem(const DesktopSystem&) = delete;
    DesktopSystem& operator=(const DesktopSystem&) = delete;

    void showAlert(std::string title, std::string message, std::vector<std::string> buttons,
                   AlertAnswer onAnswer = {}) override;
    void setActivityIndicator(bool on) override;
    bool isActivityIndicatorOn() const override { return activity_; }
    bool openUrl(std::string_view url) override;
    bool showMailForm(const MailForm& form) override;
    void exit() override;
    void hideStatusBar() override {}  // a desktop window has no status bar

private:
    MainQueue& queue_;
    PlatformLog log_;
    DesktopSystemHooks hooks_;
    bool activity_ = false;
    void* busyCursor_ = nullptr;  // SDL_Cursor*
};

}  // namespace engine
