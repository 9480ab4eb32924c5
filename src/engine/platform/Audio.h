#pragma once
// Sound effects and one music stream.
//
// Channels are numbered 1 to 32. Effects play on any free channel unless a channel is
// given; the music stream is played on a channel of its own choosing (the game uses 30)
// and pause, resume and stop of that channel act on the music.
//
// Without a sound device the service says so through isAvailable() and the game runs
// silently: every call still succeeds and nothing is heard. Call from the event thread.
#include <cstdint>
#include <string>

namespace engine {

using SoundId = uint32_t;  // 0 is no sound: a load that failed

struct PlayOptions {
    static constexpr int kAnyChannel = 0;
    int channel = kAnyChannel;
    int loops = 0;       // extra repeats: 0 plays once, -1 forever
    int fadeInMs = 0;
};

class Audio {
public:
    static constexpr int kChannels = 32;
    static constexpr int kAllChannels = 0;

    virtual ~Audio() = default;

    // True when sound reaches a real output device.
    virtual bool isAvailable() const = 0;

    // An effect, loaded whole into memory. 0 when the file cannot be loaded.
    virtual SoundId loadSound(const std::string& path) = 0;
    // A music file, streamed from disk while it plays. 0 when it cannot be opened.
    virtual SoundId loadStream(const std::string& path) = 0;

    // Plays and returns the channel used, or 0 when nothing could be played (no free
    // channel, an unknown id). A stream replaces any music that is playing.
    virtual int play(SoundId sound, const PlayOptions& options = {}) = 0;

    // kAllChannels acts on every channel and on the music.
    virtual void pause(int channel) = 0;
    virtual void resume(int channel) = 0;
    virtual void stop(int channel) = 0;
    virtual bool isPlaying(int channel) const = 0;  // playing and not paused

    // Stops it wherever it plays and releases it; the id is no longer valid.
    virtual void dispose(SoundId sound) = 0;

    // The overall volume, 0 to 1, of every channel and of the music.
    virtual void setVolume(float volume) = 0;
    virtual float volume() const = 0;
};

}  // namespace engine
