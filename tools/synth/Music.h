#pragma once
// The background music: a calm stereo loop whose end runs straight into its start.

#include "Signal.h"

namespace synth {

constexpr double kMusicBeat = 0.75;   // seconds: 80 beats a minute
constexpr int kMusicBars = 12;        // three rounds of a four-chord phrase, 4 beats a bar

Signal makeMusicLoop();

}  // namespace synth
