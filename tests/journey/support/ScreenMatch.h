#pragma once
// Whether two pictures of the same screen show the same thing, whatever their sizes: both are
// read at the same points of the content area, through each one's letterbox.
#include "engine/display/ContentArea.h"

#include <SDL.h>

namespace journey {

struct Mismatch {
    double share = 1;  // of the points read, those whose colours differ
    engine::Point first{};  // the first such point, in content units
};

// Points every `step` content units; colours differ when a channel is more than `tolerance` apart.
Mismatch compareScreens(SDL_Surface* a, SDL_Surface* b, const engine::ContentArea& area, double step = 2,
                        int tolerance = 40);

}  // namespace journey
