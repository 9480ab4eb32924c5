/*
 * Builds a sound by summing into one buffer of interleaved floats, sized at construction and not
 * resized by the methods here. Mixing, adding and echoing all accumulate on what is already there
 * without clipping, so sums may pass 1 along the way. Scaling to a peak measures the buffer as it
 * stands, so it belongs after the last of them.
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace synth {

Signal::Signal(int channels, double seconds) : channels_(channels) {
    if (channels != 1 && channels != 2) throw std::invalid_argument("a signal has one or two channels");
    // Rounds to whole frames before multiplying by the channels, so no frame is ever cut short:
    // 0.5 s in stereo gives 22050 frames, 44100 floats.
    samples_.assign(static_cast<std::size_t>(std::lround(seconds * kSampleRate)) * channels, 0.0f);
}

float Signal::sample(std::size_t frame, int channel) const {
    return samples_[frame * channels_ + channel];
}

void Signal::mix(const Voice& voice, double start, float gain, float pan, bool wrap) {
    const std::size_t total = frames();
    if (total == 0) return;
    // Equal-power panning keeps a voice as loud in the middle as at either side.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * std::numbers::pi / 4.0;
    // In the centre the angle is pi/4 and both sides get about 0.707 of the gain. Mono leaves the
    // second entry unread.
    const float gains[2] = {channels_ == 1 ? gain : gain * static_cast<float>(std::cos(angle)),
                            gain * static_cast<float>(std::sin(angle))};
    const auto first = static_cast<std::size_t>(std::lround(start * kSampleRate));
    for (std::size_t i = 0; i < voice.size(); ++i) {
        std::size_t frame = first + i;
        if (frame >= total) {
            if (!wrap) break;
            // The modulo copes with a voice longer than the whole signal: with 100 frames, frame
            // 250 lands on 50.
            frame %= total;
        }
        for (int c = 0; c < channels_; ++c) samples_[frame * channels_ + c] += voice[i] * gains[c];
    }
}

void Signal::add(const Signal& other, float gain) {
    if (other.channels_ != channels_ || other.frames() != frames())
        throw std::invalid_argument("signals added together must have the same shape");
    for (std::size_t i = 0; i < samples_.size(); ++i) samples_[i] += gain * other.samples_[i];
}

void Signal::addLoopEcho(const Signal& source, double delay, float feedback, float level) {
    if (source.channels_ != channels_ || source.frames() != frames())
        throw std::invalid_argument("an echo source must match the signal it is added to");
    const std::size_t total = frames();
    const auto lag = static_cast<std::size_t>(std::lround(delay * kSampleRate)) % total;
    std::vector<float> echo(samples_.size(), 0.0f);
    // y[n] = x[n - lag] + feedback * y[n - lag], around the loop. Three laps let the feedback
    // settle: what is left of the first lap's start-up is below feedback^(3 * total / lag).
    for (std::size_t step = 0; step < 3 * total; ++step) {
        const std::size_t n = step % total;
        // Adding the total first keeps the unsigned difference from wrapping below zero: total
        // 100, lag 30, n 10 gives 80.
        const std::size_t from = (n + total - lag) % total;
        for (int c = 0; c < channels_; ++c) {
            echo[n * channels_ + c] =
                source.samples_[from * channels_ + c] + feedback * echo[from * channels_ + c];
        }
    }
    // Added only once the echo is complete, so the source may be this same signal.
    for (std::size_t i = 0; i < samples_.size(); ++i) samples_[i] += level * echo[i];
}

float Signal::peak() const {
    float top = 0.0f;
    for (float s : samples_) top = std::max(top, std::abs(s));
    return top;
}

void Signal::scaleToPeak(float target) {
    const float top = peak();
    // Silence has no peak to scale from, and dividing by it would fill the buffer with NaN.
    if (top <= 0.0f) return;
    for (float& s : samples_) s *= target / top;
}

}  // namespace synth
