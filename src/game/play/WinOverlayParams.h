#pragma once
// What the play screen hands the win overlay after a solved word, and what the overlay calls
// back on the play screen (its parent scene) when the player taps Next.
#include "game/core/GameState1.h"
#include "game/menus/PlayerCreditViewBuilder.h"
#include "game/play/DocksViewBuilder.h"

#include <memory>
#include <vector>

namespace play {

struct WinOverlayParams {
    std::shared_ptr<menus::PlayerCreditView> starPoint;  // the coins fly to its scoreImage
    std::vector<std::shared_ptr<DockView>> docks;        // in slot order
    core::GameState1 gameState;                          // the solved word with its placed blocks
    int wordAchieved = 0;                                // the category's solved words, this one included
};

// The play screen, as the win overlay sees its parent.
class WinOverlayHost {
public:
    virtual ~WinOverlayHost() = default;
    // Credits the solved word and sets up the next one (or ends the category).
    virtual void isGameOverSceneHidden() = 0;
};

}  // namespace play
