#pragma once
// A block of sound being put together: one or two channels of float samples in -1..1.

#include <cstddef>
#include <vector>

namespace synth {

constexpr int kSampleRate = 44100;

// One voice: a mono run of samples, placed into a Signal with `mix`.
using Voice = std::vector<float>;

class Signal {
public:
    Signal(int channels, double seconds);

    int channels() const { return channels_; }
    std::size_t frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    float sample(std::size_t frame, int channel) const;
    const std::vector<float>& samples() const { return samples_; }

    // Adds `voice` from `start` seconds on, scaled by `gain` and panned (-1 left, 0 centre,
    // 1 right; mono signals ignore the pan). With `wrap`, whatever runs past the end comes in
    // again at the start: that is how a loop's tails carry over its seam without a click.
    void mix(const Voice& voice, double start, float gain, float pan = 0.0f, bool wrap = false);

    // Adds another signal of the same shape, sample by sample.
    void add(const Signal& other, float gain);

    // Adds a feedback echo of `source` (delay in seconds), computed around the loop, so that
    // the echoes of the last notes sound over the first ones as they will when it repeats.
    void addLoopEcho(const Signal& source, double delay, float feedback, float level);

    float peak() const;
    void scaleToPeak(float target);

private:
    int channels_;
    std::vector<float> samples_;
};

}  // namespace synth
