#include "Music.h"

#include <array>

#include "Voices.h"

namespace synth {
namespace {

constexpr double kBar = 4 * kMusicBeat;

struct Chord {
    int root;                 // bass note
    std::array<int, 4> pad;   // the held chord, middle register
};

// Cmaj7, Am7, Fmaj7, G6/9: a warm, unhurried turn that comes home to C every four bars.
constexpr std::array<Chord, 4> kPhrase = {{
    {48, {60, 64, 67, 71}},
    {45, {57, 60, 64, 67}},
    {41, {60, 64, 65, 69}},
    {43, {59, 62, 64, 67}},
}};

// A simple tune for the last round, one note per half bar: (MIDI note, length in beats).
constexpr std::array<std::array<int, 2>, 8> kTune = {{
    {76, 2}, {79, 2}, {76, 3}, {74, 1}, {72, 2}, {69, 2}, {71, 2}, {74, 2},
}};

// Every note is mixed with wrap on: tails that pass the end of the loop sound at its start.
void addPads(Signal& s, int bar, const Chord& chord) {
    const float pans[4] = {-0.5f, -0.15f, 0.15f, 0.5f};
    for (int i = 0; i < 4; ++i) s.mix(pad(noteHz(chord.pad[i]), kBar + 1.5, 1.0, 1.5), bar * kBar, 0.09f, pans[i], true);
}

void addBass(Signal& s, int bar, const Chord& chord) {
    s.mix(bass(noteHz(chord.root), kBar * 0.9), bar * kBar, 0.28f, 0.0f, true);
    s.mix(bass(noteHz(chord.root + 7), kBar * 0.4), bar * kBar + 2.5 * kMusicBeat, 0.12f, 0.0f, true);
}

// Chord tones an octave up: quarter notes in the first round, eighths after.
void addArpeggio(Signal& s, int bar, int round, const Chord& chord) {
    static constexpr int kQuarters[4] = {0, 2, 1, 3};
    static constexpr int kEighths[8] = {0, 1, 2, 3, 2, 1, 3, 2};
    const bool eighths = round > 0;
    const int steps = eighths ? 8 : 4;
    const double step = kBar / steps;
    for (int i = 0; i < steps; ++i) {
        const int tone = chord.pad[eighths ? kEighths[i] : kQuarters[i]] + 12;
        const float pan = (i % 2 == 0) ? -0.3f : 0.3f;
        s.mix(mallet(noteHz(tone), 1.2), bar * kBar + i * step, eighths ? 0.13f : 0.16f, pan, true);
    }
}

void addTune(Signal& s, int firstBar) {
    double at = firstBar * kBar;
    for (const auto& [note, beats] : kTune) {
        s.mix(bell(noteHz(note), beats * kMusicBeat + 0.8), at, 0.16f, 0.1f, true);
        at += beats * kMusicBeat;
    }
}

}  // namespace

Signal makeMusicLoop() {
    const double length = kMusicBars * kBar;
    Signal dry(2, length);
    Signal plucks(2, length);
    for (int bar = 0; bar < kMusicBars; ++bar) {
        const Chord& chord = kPhrase[bar % kPhrase.size()];
        const int round = bar / static_cast<int>(kPhrase.size());
        addPads(dry, bar, chord);
        addBass(dry, bar, chord);
        addArpeggio(plucks, bar, round, chord);
    }
    addTune(plucks, 2 * static_cast<int>(kPhrase.size()));
    Signal mixdown = dry;
    mixdown.add(plucks, 1.0f);
    // The plucks get a soft dotted-eighth echo, which gives the loop its space.
    mixdown.addLoopEcho(plucks, 0.75 * kMusicBeat, 0.35f, 0.3f);
    mixdown.scaleToPeak(0.7f);
    return mixdown;
}

}  // namespace synth
