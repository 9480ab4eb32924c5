/*
 * Decides whether a joker's action runs at once, is replaced by a delayed notice or is ignored,
 * with one flag as its state between calls.
 */
#include "game/play/SharedPlayGroundMessageManager.h"

#include "game/core/JokerType.h"

namespace play {

void SharedPlayGroundMessageManager::sendMessage(int kind, const std::function<void()>& action) {
    using namespace core::JokerType;
    switch (kind) {
        case K_MESSAGE_JOKER_REMOVE:
            if (!isAcitivateRemove) {
                action();
            } else {
                // Filed under the play screen's key: leaving it within the delay drops the notice.
                s_.timers.performWithDelay(shell::SharedTimerManager::K_SCENE_GAME, 500, [this](const engine::TimerEvent&) {
                    s_.popUps.showPopUp(menus::PopUpMenu::K_WARNING_REMOVE_DISPLAY, "", "");
                });
            }
            // Set after the action has run, so during the first request the action still finds the
            // flag false.
            isAcitivateRemove = true;
            return;
        case K_MESSAGE_JOKER_SKIP:
            // Cleared before the action, so a flag the action sets itself is kept.
            isAcitivateRemove = false;
            action();
            return;
        case K_MESSAGE_JOKER_SHOW:
        case K_MESSAGE_JOKER_HINT:
            action();
            return;
        default:
            return;
    }
}

}  // namespace play
