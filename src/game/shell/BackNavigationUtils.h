#pragma once
// The one handler of the device's back key. Screens set it when they show; there is no stack
// and nothing clears it, so a screen that sets none leaves the handler of the screen before in
// force. The key is claimed only on its "up" phase while a handler is set; everything else
// (the "down" phase, other keys, the back key before the home screen has shown) is left to the
// platform, which on the desktop does nothing with it.
#include "engine/input/Runtime.h"
#include "game/shell/VRKLog.h"

#include <functional>
#include <optional>

namespace shell {

class BackNavigationUtils {
public:
    using Handler = std::function<void()>;

    BackNavigationUtils(engine::Runtime& runtime, VRKLog& log) : runtime_(runtime), log_(log) {}
    ~BackNavigationUtils();
    BackNavigationUtils(const BackNavigationUtils&) = delete;
    BackNavigationUtils& operator=(const BackNavigationUtils&) = delete;

    // Registers the key listener with the runtime; start-up calls it once (again, it does nothing).
    void addKeyListener();

    // Makes handler the back-key handler, replacing the one before.
    void detectKeyBackPress(Handler handler) { handler_ = std::move(handler); }

    bool hasHandler() const { return static_cast<bool>(handler_); }

private:
    // What the listener does with one key event; true when it claims the key.
    bool onKeyEvent(const engine::KeyEvent& event);

    engine::Runtime& runtime_;
    VRKLog& log_;
    Handler handler_;
    std::optional<engine::ListenerId> listener_;
};

}  // namespace shell
