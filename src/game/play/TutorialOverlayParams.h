#pragma once
// What the play screen hands the tutorial when it opens it over itself: the word in play, the
// language state, the category's display name and the play screen's own view-model factory
// (built from the same three), whose coin and clover counters the tutorial shows.
#include "game/core/GameState1.h"
#include "game/core/GameStates.h"
#include "game/core/PlayGroundServices.h"

#include <string>

namespace play {

struct TutorialOverlayParams {
    core::GameState1 gameState;
    core::GameStates gameStates;
    std::string categoryName;
    core::PlayGroundServices objectGameService;
};

}  // namespace play
