/*
 * Supplies only the settings of a two-button card, with Yes on the right and No on the left; the
 * behaviour itself comes from CardPopUp.
 */
#include "game/menus/YesNoPopUp.h"

namespace menus {

using shell::ThemeManager;

// The timer and transition keys are those of the home scene, unlike the remove notice, which uses
// the game scene's. A copy of this card for another scene needs that scene's keys.
YesNoPopUp::YesNoPopUp(PopUpServices services, const bool& isOverlay)
    : CardPopUp(services, isOverlay, {.titleColorKey = ThemeManager::K_GAME_PLAYGROUN_BLUE,
                           .boxWidthShare = 0.7,
                           .right = {"buttonYes", ThemeManager::K_GAME_PLAYGROUN_BLUE,
                                     ThemeManager::K_GAME_PLAYGROUN_BLUE_BORDER, "message.confirm.yes", nullptr},
                           .left = ButtonStyle{"buttonCancel", ThemeManager::K_GAME_PLAYGROUN_RED,
                                               ThemeManager::K_GAME_PLAYGROUN_RED_BORDER, "message.confirm.no", nullptr},
                           .playsSound = false,
                           .bubbleTime = 500,
                           .actionBeforeSlideOut = true,
                           .timerKey = shell::TimerKey::K_SCENE_HOME,
                           .transitionKey = shell::TransitionKey::K_SCENE_HOME}) {}

}  // namespace menus
