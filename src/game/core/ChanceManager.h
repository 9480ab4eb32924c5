#pragma once
// The chance count of the language being played (carried unchanged between the state files)
// and the perfect-word flag of the current word, held for the run.
#include "game/core/RecordJson.h"

namespace core {

struct ChanceManager {
    Number currentTotalChances = 0;
    // True while no block placed in a slot has been corrected on the current word; every word
    // set-up sets it, the placement rules clear it.
    bool perfectBonus = true;
};

}  // namespace core
