#pragma once
// Every screen of the game, registered with the engine's scene manager under its name.
#include "game/app/App.h"

namespace game {

// Registers a factory per screen; each entry makes the screen afresh from the references it
// uses. Start-up calls it once, before the first screen is asked for.
void registerScreens(App& app);

}  // namespace game
