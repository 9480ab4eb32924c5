/*
 * Answers the game's requests for dialogs, the busy cursor, links, mail and quitting, reaching the
 * operating system mostly through replaceable hooks; the cursor calls SDL directly. An alert
 * blocks while its box is open, but its answer travels through the main queue. Mail forms become
 * addresses and take the same path as links, so a single check covers both.
 */
#include "engine/desktop/DesktopSystem.h"

#include <SDL.h>

#include "engine/platform/WebAddress.h"

namespace engine {
namespace {

std::optional<int> sdlMessageBox(const AlertSpec& alert) {
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (size_t i = 0; i < alert.buttons.size(); ++i) {
        Uint32 flags = 0;
        // Return picks the first button and Escape the last: with three buttons these are 0 and 2.
        // A lone button gets both flags.
        if (i == 0) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        if (i + 1 == alert.buttons.size()) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        // The button id is its index, which is what the caller gets back. The text is borrowed
        // from the alert, which has to stay unchanged until the box closes.
        buttons.push_back({flags, static_cast<int>(i), alert.buttons[i].c_str()});
    }
    const SDL_MessageBoxData data{SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                  nullptr,
                                  alert.title.c_str(),
                                  alert.message.c_str(),
                                  static_cast<int>(buttons.size()),
                                  buttons.data(),
                                  nullptr};
    int chosen = -1;
    if (SDL_ShowMessageBox(&data, &chosen) != 0) return std::nullopt;
    return chosen;
}

void pushQuit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

}  // namespace

DesktopSystemHooks DesktopSystemHooks::sdl() {
    return {sdlMessageBox, [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }, pushQuit};
}

DesktopSystem::DesktopSystem(MainQueue& queue, PlatformLog log, DesktopSystemHooks hooks)
    : queue_(queue), log_(std::move(log)), hooks_(std::move(hooks)) {}

DesktopSystem::~DesktopSystem() {
    if (busyCursor_) SDL_FreeCursor(static_cast<SDL_Cursor*>(busyCursor_));
}

void DesktopSystem::showAlert(std::string title, std::string message, std::vector<std::string> buttons,
                              AlertAnswer onAnswer) {
    if (buttons.empty()) buttons.push_back("OK");
    // Taken before the buttons are moved into the alert. The list has at least one entry by now,
    // so the index is never negative.
    const int cancel = static_cast<int>(buttons.size()) - 1;
    const AlertSpec alert{std::move(title), std::move(message), std::move(buttons)};
    std::optional<int> chosen = hooks_.showMessageBox ? hooks_.showMessageBox(alert) : std::nullopt;
    if (!chosen) {
        log_("alert \"" + alert.title + "\": no display to show it on; answered \"" + alert.buttons[cancel] + "\"");
    }
    int answer = chosen.value_or(cancel);
    // With two buttons cancel is 1, so -1 and 5 both become 1, and the callback only sees an index
    // that exists.
    if (answer < 0 || answer > cancel) answer = cancel;  // closed without a button
    // Posted rather than called, so the game's callback does not run inside showAlert().
    if (onAnswer) queue_.post([onAnswer = std::move(onAnswer), answer] { onAnswer(answer); });
}

void DesktopSystem::setActivityIndicator(bool on) {
    // Recorded even without video, since isActivityIndicatorOn() reports this flag and not the
    // state of the cursor.
    activity_ = on;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    // Created at the first use and kept for later ones; the destructor frees it. If creation
    // fails, the pointer stays as it was and the next switch-on tries again.
    if (on && !busyCursor_) busyCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAITARROW);
    SDL_Cursor* cursor = on ? static_cast<SDL_Cursor*>(busyCursor_) : SDL_GetDefaultCursor();
    if (cursor) SDL_SetCursor(cursor);
}

bool DesktopSystem::openUrl(std::string_view url) {
    // The address itself is not logged: a mail body or a query string may carry anything.
    if (!WebAddress::isOpenable(url)) {
        log_("system: refused to open an address that is not a plain http, https or mailto address");
        return false;
    }
    // The copy gives the hook a null-terminated string, which a string_view does not promise.
    if (hooks_.openWithDesktop && hooks_.openWithDesktop(std::string(url))) return true;
    log_("system: the desktop could not open the address");
    return false;
}

bool DesktopSystem::showMailForm(const MailForm& form) { return openUrl(WebAddress::mailto(form)); }

void DesktopSystem::exit() {
    if (hooks_.onExit) hooks_.onExit();
}

}  // namespace engine
