/*
 * Plays no sound but keeps the books of a mixer: which sounds are loaded, which channel holds
 * which sound, and a text log of the calls for tests to compare. Sounds must be loaded before they
 * can be played, and 0 stands for failure both as a sound and as a channel. Pausing keeps a
 * channel occupied; stopping or disposing frees it.
 */
#include "engine/testing/fakes/FakeAudio.h"

#include <algorithm>

namespace engine {

SoundId FakeAudio::load(const std::string& path, bool stream) {
    // Logged before the checks, so refused loads show up too.
    calls_.push_back(std::string(stream ? "loadStream " : "loadSound ") + path);
    if (!available_ || unloadable_.count(path)) return 0;
    loaded_[nextId_] = {path, stream};
    // Each successful load takes a new id, even for a path already loaded; a failed one uses none
    // up.
    return nextId_++;
}

int FakeAudio::freeChannel() const {
    for (int c = 1; c <= kChannels; ++c)
        if (!channels_.count(c)) return c;
    return 0;
}

int FakeAudio::play(SoundId sound, const PlayOptions& options) {
    calls_.push_back("play " + std::to_string(sound) + " channel=" + std::to_string(options.channel) +
                     " loops=" + std::to_string(options.loops) + " fade=" + std::to_string(options.fadeInMs));
    auto it = loaded_.find(sound);
    if (!available_ || it == loaded_.end()) return 0;
    // Done before a channel is chosen, so new music can take the channel the old one just left.
    if (it->second.stream)  // one music at a time, as in the real mixer
        std::erase_if(channels_, [this](const auto& c) { return isStream(c.second.sound); });
    const int channel = options.channel == PlayOptions::kAnyChannel ? freeChannel() : options.channel;
    // Also catches the 0 that freeChannel returns when every channel is taken.
    if (channel < 1 || channel > kChannels) return 0;
    // A sound already on a channel asked for by number is replaced.
    channels_[channel] = Channel{sound, options.loops, options.fadeInMs, false};
    return channel;
}

void FakeAudio::setPaused(int channel, bool paused, const char* call) {
    calls_.push_back(std::string(call) + " " + std::to_string(channel));
    for (auto& [number, state] : channels_)
        if (channel == kAllChannels || channel == number) state.paused = paused;
}

void FakeAudio::stop(int channel) {
    calls_.push_back("stop " + std::to_string(channel));
    if (channel == kAllChannels) channels_.clear();
    else channels_.erase(channel);
}

bool FakeAudio::isPlaying(int channel) const {
    auto it = channels_.find(channel);
    // A paused channel counts as not playing, though freeChannel still passes over it.
    return it != channels_.end() && !it->second.paused;
}

void FakeAudio::dispose(SoundId sound) {
    calls_.push_back("dispose " + std::to_string(sound));
    // Channels playing the sound go with it, so none is left pointing at an unloaded id.
    std::erase_if(channels_, [sound](const auto& c) { return c.second.sound == sound; });
    loaded_.erase(sound);
}

void FakeAudio::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    // The log holds the clamped value, cut to two decimals: 1.5 is logged as "volume 1.00".
    calls_.push_back("volume " + std::to_string(volume_).substr(0, 4));
}

std::string FakeAudio::pathOf(SoundId sound) const {
    auto it = loaded_.find(sound);
    return it == loaded_.end() ? std::string() : it->second.path;
}

bool FakeAudio::isStream(SoundId sound) const {
    auto it = loaded_.find(sound);
    return it != loaded_.end() && it->second.stream;
}

}  // namespace engine
