/*
 * Logs each key event the runtime delivers and, when the back key is released, runs the handler in
 * force and claims the event.
 */
#include "game/shell/BackNavigationUtils.h"

namespace shell {

BackNavigationUtils::~BackNavigationUtils() {
    // The listener captures this, so it must be removed before the object is gone.
    if (listener_) runtime_.removeKeyListener(*listener_);
}

void BackNavigationUtils::addKeyListener() {
    if (listener_) return;
    listener_ = runtime_.addKeyListener([this](const engine::KeyEvent& event) { return onKeyEvent(event); });
}

bool BackNavigationUtils::onKeyEvent(const engine::KeyEvent& event) {
    log_.print("Key '" + event.keyName + "' was pressed " + std::string(event.phaseName()));
    if (event.keyName != "back" || event.phase != engine::KeyPhase::up || !handler_) return false;
    const Handler handler = handler_;  // a copy: the handler may set the next one
    handler();
    return true;
}

}  // namespace shell
