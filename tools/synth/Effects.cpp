#include "Effects.h"

#include <functional>
#include <map>
#include <stdexcept>

#include "Voices.h"

namespace synth {
namespace {

// Notes by MIDI number, so the chimes below read as tunes.
constexpr int C5 = 72, D5 = 74, E5 = 76, G5 = 79, A5 = 81, B5 = 83, C6 = 84, D6 = 86, E6 = 88;

// A button press: a small bubble that pops upward.
Signal touchingButton() {
    Signal s(1, 0.12);
    s.mix(chirp(620, 1040, 0.018, 0.12, 0.002, 0.028), 0.0, 1.0f);
    s.scaleToPeak(0.5f);
    return s;
}

// Picking up a letter block: a soft wooden tock.
Signal movingLetter() {
    Signal s(1, 0.14);
    s.mix(tone(noteHz(C5), 0.14, {{1.0, 1.0, 0.035}, {3.93, 0.25, 0.01}, {2.0, 0.1, 0.02}}, 0.002, 0.02), 0.0, 1.0f);
    s.scaleToPeak(0.5f);
    return s;
}

// The decoys thrown out: a whoosh that falls, under a tone sliding down.
Signal jokerRemoval() {
    Signal s(1, 0.5);
    Noise noise(0x5eed1u);
    s.mix(whoosh(2200, 350, 0.45, noise), 0.0, 0.9f);
    s.mix(chirp(700, 240, 0.12, 0.42, 0.015, 0.18), 0.02, 0.35f);
    s.scaleToPeak(0.55f);
    return s;
}

// A right block locked in its slot: two bright chime notes going up.
Signal jokerHint() {
    Signal s(1, 0.65);
    s.mix(bell(noteHz(G5), 0.5), 0.0, 0.8f);
    s.mix(bell(noteHz(D6), 0.55), 0.08, 0.7f);
    s.scaleToPeak(0.55f);
    return s;
}

// Points added: a quick two-coin "ka-ching".
Signal purchasingCoins() {
    Signal s(1, 0.5);
    const std::vector<Partial> coin = {{1.0, 1.0, 0.14}, {2.0, 0.3, 0.08}, {3.0, 0.08, 0.05}};
    s.mix(tone(noteHz(B5), 0.3, coin, 0.002, 0.04), 0.0, 0.8f);
    s.mix(tone(noteHz(E6), 0.4, coin, 0.002, 0.05), 0.085, 0.9f);
    s.scaleToPeak(0.55f);
    return s;
}

// The solved word: a cheerful rising arpeggio that settles on a major chord.
Signal winningScreen() {
    Signal s(1, 1.9);
    const int run[] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i) s.mix(mallet(noteHz(run[i]), 0.5), 0.11 * i, 0.7f);
    for (int note : {C5 - 12, C5, E5, G5, C6}) s.mix(bell(noteHz(note), 1.45), 0.44, 0.28f);
    s.scaleToPeak(0.65f);
    return s;
}

// A medal: a quick run up the scale and a sparkle on top.
Signal displayingBadge() {
    Signal s(1, 1.0);
    const int run[] = {C5, D5, E5, G5, A5, C6};
    for (int i = 0; i < 6; ++i) s.mix(mallet(noteHz(run[i]), 0.3), 0.05 * i, 0.55f);
    s.mix(bell(noteHz(E6), 0.7), 0.3, 0.5f);
    s.mix(bell(noteHz(C6), 0.7), 0.3, 0.45f);
    s.scaleToPeak(0.6f);
    return s;
}

const std::map<std::string, std::function<Signal()>>& recipes() {
    static const std::map<std::string, std::function<Signal()>> table = {
        {"sound_touching_button", touchingButton},
        {"sound_moving_letter", movingLetter},
        {"sound_using_joker_removal", jokerRemoval},
        {"sound_using_joker_hint", jokerHint},
        {"sound_purchasing_coins", purchasingCoins},
        {"sound_winning_screen", winningScreen},
        {"sound_displaying_badge", displayingBadge},
    };
    return table;
}

}  // namespace

std::vector<std::string> effectNames() {
    std::vector<std::string> names;
    for (const auto& entry : recipes()) names.push_back(entry.first);
    return names;
}

Signal makeEffect(const std::string& name) {
    const auto found = recipes().find(name);
    if (found == recipes().end()) throw std::invalid_argument("no sound effect named " + name);
    return found->second();
}

}  // namespace synth
