#pragma once
// The game's short sound effects, each named after the file the game plays.

#include <string>
#include <vector>

#include "Signal.h"

namespace synth {

std::vector<std::string> effectNames();

// Renders one effect (mono). Throws std::invalid_argument for a name that is not an effect.
Signal makeEffect(const std::string& name);

}  // namespace synth
