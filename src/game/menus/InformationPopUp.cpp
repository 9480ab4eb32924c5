/*
 * Sets up a card pop-up with a single confirming button, purely by the options it hands to its
 * base class.
 */
#include "game/menus/InformationPopUp.h"

namespace menus {

using shell::ThemeManager;

// Leaving left empty makes OK the only button; timers and transitions go under the category list's
// keys, so they share that scene's bookkeeping.
InformationPopUp::InformationPopUp(PopUpServices services, const bool& isOverlay)
    : CardPopUp(services, isOverlay, {.titleColorKey = ThemeManager::K_GAME_PLAYGROUND_MINT,
                           .boxWidthShare = 0.6,
                           .right = {"buttonOk", ThemeManager::K_GAME_PLAYGROUND_MINT,
                                     ThemeManager::K_GAME_PLAYGROUND_MINT_BORDER, "message.confirm.ok", nullptr},
                           .left = std::nullopt,
                           .playsSound = true,
                           .bubbleTime = 800,
                           .actionBeforeSlideOut = false,
                           .timerKey = shell::TimerKey::K_SCENE_CATEGORY_LIST,
                           .transitionKey = shell::TransitionKey::K_SCENE_CATEGORY_LIST}) {}

}  // namespace menus
