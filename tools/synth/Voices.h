#pragma once
// The instruments: each function renders one note as a mono voice that starts from silence and
// fades back to silence, so no voice ever clicks where it begins or ends.

#include <cstdint>
#include <vector>

#include "Signal.h"

namespace synth {

// One sine component of a note: its frequency as a multiple of the note's, its level, and how
// fast it dies away (time constant in seconds; 0 keeps it steady).
struct Partial {
    double ratio;
    double level;
    double decay;
};

// A small, fixed noise source, so that every build renders the same sounds.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    float next();  // uniform in -1..1

private:
    std::uint32_t state_;
};

double noteHz(int midiNote);

// Sum of partials under one envelope: a raised-cosine attack, then the partials' own decays,
// and a raised-cosine release over the last `release` seconds.
Voice tone(double hz, double seconds, const std::vector<Partial>& partials, double attack, double release);

Voice mallet(double hz, double seconds);  // soft wooden strike, marimba-like
Voice bell(double hz, double seconds);    // rounded glass chime
Voice pad(double hz, double seconds, double attack, double release);  // slow, warm and steady
Voice bass(double hz, double seconds);    // round low pluck

// A sine whose pitch glides from `fromHz` to `toHz` with time constant `glide`, rising over
// `attack` seconds and dying with `decay`.
Voice chirp(double fromHz, double toHz, double glide, double seconds, double attack, double decay);

// Noise through a band-pass filter whose centre sweeps from `fromHz` to `toHz`: a soft whoosh.
Voice whoosh(double fromHz, double toHz, double seconds, Noise& noise);

}  // namespace synth
