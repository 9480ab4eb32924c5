#pragma once
// Audio for tests: no sound, but the state a test can read (what was loaded, which channel
// plays what, paused or not, the volume) and the list of calls. A test can make it
// unavailable, as on a machine without a sound device, or make a file fail to load.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/Audio.h"

namespace engine {

class FakeAudio : public Audio {
public:
    struct Channel {
        SoundId sound = 0;
        int loops = 0;
        int fadeInMs = 0;
        bool paused = false;
    };

    explicit FakeAudio(bool available = true) : available_(available) {}

    bool isAvailable() const override { return available_; }
    SoundId loadSound(const std::string& path) override { return load(path, false); }
    SoundId loadStream(const std::string& path) override { return load(path, true); }
    int play(SoundId sound, const PlayOptions& options = {}) override;
    void pause(int channel) override { setPaused(channel, true, "pause"); }
    void resume(int channel) override { setPaused(channel, false, "resume"); }
    void stop(int channel) override;
    bool isPlaying(int channel) const override;
    void dispose(SoundId sound) override;
    void setVolume(float volume) override;
    float volume() const override { return volume_; }

    void failLoading(const std::string& path) { unloadable_.insert(path); }
    // Every call, e.g. "loadStream assets/sounds/test.mp3", "play 2 channel=30 loops=-1 fade=5000".
    const std::vector<std::string>& calls() const { return calls_; }
    const std::map<int, Channel>& channels() const { return channels_; }
    // The path a loaded id stands for, empty once disposed or never loaded.
    std::string pathOf(SoundId sound) const;
    bool isStream(SoundId sound) const;

private:
    struct Loaded {
        std::string path;
        bool stream;
    };
    SoundId load(const std::string& path, bool stream);
    void setPaused(int channel, bool paused, const char* call);
    int freeChannel() const;

    bool available_;
    float volume_ = 1.0f;
    std::map<SoundId, Loaded> loaded_;
    std::map<int, Channel> channels_;
    std::set<std::string> unloadable_;
    std::vector<std::string> calls_;
    SoundId nextId_ = 1;
};

}  // namespace engine
