#include "Voices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

std::size_t frameCount(double seconds) {
    return static_cast<std::size_t>(std::max(0.0, seconds) * kSampleRate);
}

// 0 at the edges of the note, 1 inside: raised-cosine ramps in and out.
double edges(double t, double seconds, double attack, double release) {
    double g = 1.0;
    if (attack > 0 && t < attack) g *= 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
    const double left = seconds - t;
    if (release > 0 && left < release) g *= 0.5 - 0.5 * std::cos(std::numbers::pi * std::max(0.0, left) / release);
    return g;
}

}  // namespace

float Noise::next() {
    // xorshift32: plenty for a whoosh, and the same on every machine.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ / 2147483647.5 - 1.0);
}

double noteHz(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

Voice tone(double hz, double seconds, const std::vector<Partial>& partials, double attack, double release) {
    Voice out(frameCount(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double v = 0.0;
        for (const Partial& p : partials) {
            const double fade = p.decay > 0 ? std::exp(-t / p.decay) : 1.0;
            v += p.level * fade * std::sin(kTwoPi * hz * p.ratio * t);
        }
        out[i] = static_cast<float>(v * edges(t, seconds, attack, release));
    }
    return out;
}

Voice mallet(double hz, double seconds) {
    return tone(hz, seconds, {{1.0, 1.0, 0.45}, {2.0, 0.12, 0.12}, {3.93, 0.10, 0.04}}, 0.003, 0.03);
}

Voice bell(double hz, double seconds) {
    return tone(hz, seconds, {{1.0, 1.0, 0.6}, {2.0, 0.22, 0.25}, {2.76, 0.12, 0.12}, {5.4, 0.04, 0.05}},
                0.002, 0.05);
}

Voice pad(double hz, double seconds, double attack, double release) {
    // Two voices a few cents apart beat slowly against each other: a gentle chorus.
    return tone(hz, seconds,
                {{1.0, 0.5, 0}, {1.0035, 0.5, 0}, {2.0, 0.12, 0}, {3.0, 0.04, 0}}, attack, release);
}

Voice bass(double hz, double seconds) {
    return tone(hz, seconds, {{1.0, 1.0, 1.4}, {2.0, 0.35, 0.6}, {3.0, 0.1, 0.3}}, 0.02, 0.25);
}

Voice chirp(double fromHz, double toHz, double glide, double seconds, double attack, double decay) {
    Voice out(frameCount(seconds));
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double hz = toHz + (fromHz - toHz) * std::exp(-t / glide);
        phase += kTwoPi * hz / kSampleRate;
        const double body = std::sin(phase) + 0.15 * std::sin(2.0 * phase);
        out[i] = static_cast<float>(body * std::exp(-t / decay) * edges(t, seconds, attack, 0.02));
    }
    return out;
}

Voice whoosh(double fromHz, double toHz, double seconds, Noise& noise) {
    Voice out(frameCount(seconds));
    // Two Chamberlin state-variable band-passes in a row: steep enough sides that the whoosh
    // stays soft, with no hiss above it. Stable at these low centre frequencies.
    double low[2] = {0.0, 0.0}, band[2] = {0.0, 0.0};
    const double damping = 1.0 / 1.4;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double hz = fromHz * std::pow(toHz / fromHz, t / seconds);
        const double f = 2.0 * std::sin(std::numbers::pi * hz / kSampleRate);
        double v = noise.next();
        for (int stage = 0; stage < 2; ++stage) {
            low[stage] += f * band[stage];
            const double high = v - low[stage] - damping * band[stage];
            band[stage] += f * high;
            v = band[stage];
        }
        // A swell that rises and falls back: sin^2 over the whole whoosh.
        const double swell = std::pow(std::sin(std::numbers::pi * t / seconds), 2.0);
        out[i] = static_cast<float>(v * swell);
    }
    return out;
}

}  // namespace synth
