#pragma once
// What the play screen hands the tutorial overlay when it opens it over itself: the word in
// play, the language state, the category's display name and the play screen's view-model
// factory (whose tray model shares the play screen's block list: the overlay lives on top of
// the play screen and goes with it).
#include "game/core/GameState1.h"
#include "game/core/GameStates.h"
#include "game/core/PlayGroundServices.h"

#include <string>

namespace play {

struct TutorialOverlayParams {
    core::GameState1 gameState;
    core::GameStates gameStates;
    core::PlayGroundServices objectGameService;
    std::string categoryName;
};

}  // namespace play
