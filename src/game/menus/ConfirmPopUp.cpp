/*
 * Turns the shared card pop-up into a two-button question by handing it one fixed style; it adds
 * no state or steps of its own.
 */
#include "game/menus/ConfirmPopUp.h"

namespace menus {

using shell::ThemeManager;

// The timer and transition keys are the category list's even when the home screen asks the
// question, so stopping the K_SCENE_HOME timers does not address them.
ConfirmPopUp::ConfirmPopUp(PopUpServices services, const bool& isOverlay)
    : CardPopUp(services, isOverlay, {.titleColorKey = ThemeManager::K_GAME_PLAYGROUN_BLUE,
                           .boxWidthShare = 0.6,
                           .right = {"buttonOk", ThemeManager::K_GAME_PLAYGROUN_BLUE, ThemeManager::K_GAME_PLAYGROUN_BLUE_BORDER,
                                     "message.confirm.ok", "Popup_Video_Ok"},
                           .left = ButtonStyle{"buttonCancel", ThemeManager::K_GAME_PLAYGROUN_RED,
                                               ThemeManager::K_GAME_PLAYGROUN_RED_BORDER, "message.confirm.cancel",
                                               "Popup_Video_Cancel"},
                           .playsSound = true,
                           .bubbleTime = 500,
                           .actionBeforeSlideOut = false,
                           .timerKey = shell::TimerKey::K_SCENE_CATEGORY_LIST,
                           .transitionKey = shell::TransitionKey::K_SCENE_CATEGORY_LIST}) {}

}  // namespace menus
