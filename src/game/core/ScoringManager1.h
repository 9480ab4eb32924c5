#pragma once
// The points of the language being played, held for the run. The play screen keeps it equal
// to the language state's points: it copies them in when it loads the state and back at
// each state sync.
#include "game/core/RecordJson.h"

namespace core {

struct ScoringManager1 {
    Number currentTotalCredits = 0;
};

}  // namespace core
