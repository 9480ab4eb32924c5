#pragma once
// Audio through SDL2_mixer: effects loaded whole and played on 32 channels, one music
// stream mapped onto a channel number of its own (SDL_mixer keeps music off the channels).
//
// Without a sound device the mixer is opened on SDL's dummy driver instead, so every call
// behaves as usual and nothing is heard; isAvailable() then says false. If even that fails,
// every call does nothing. Either way one line is logged and nothing fails. The mixer is
// one per process: make one DesktopAudio at a time.
//
// A machine with no sound card and no sound server is told apart before SDL is asked: probing
// for a card that is not there delays the first frame by about 100 ms and fills the console
// with the sound library's own complaints.
#include <filesystem>
#include <map>
#include <string>

#include "engine/desktop/XdgDirectories.h"
#include "engine/platform/Audio.h"
#include "engine/platform/PlatformLog.h"

namespace engine {

// True when a sound output may exist: SDL_AUDIODRIVER names a driver (SDL then decides), a
// sound server answers at PULSE_SERVER or has its socket in XDG_RUNTIME_DIR (PulseAudio or
// PipeWire), or the kernel lists a sound card's playback device in soundDevices.
bool soundOutputMayExist(const EnvLookup& env, const std::filesystem::path& soundDevices = "/dev/snd");

class DesktopAudio : public Audio {
public:
    explicit DesktopAudio(PlatformLog log = stderrLog(), bool outputMayExist = soundOutputMayExist(processEnvironment()));
    ~DesktopAudio() override;
    DesktopAudio(const DesktopAudio&) = delete;
    DesktopAudio& operator=(const DesktopAudio&) = delete;

    bool isAvailable() const override { return output_ == Output::Device; }
    SoundId loadSound(const std::string& path) override;
    SoundId loadStream(const std::string& path) override;
    int play(SoundId sound, const PlayOptions& options = {}) override;
    void pause(int channel) override;
    void resume(int channel) override;
    void stop(int channel) override;
    bool isPlaying(int channel) const override;
    void dispose(SoundId sound) override;
    void setVolume(float volume) override;
    float volume() const override { return volume_; }

private:
    enum class Output { None, Silent, Device };
    struct Loaded {
        void* chunk = nullptr;  // Mix_Chunk*
        void* music = nullptr;  // Mix_Music*
    };

    bool isOpen() const { return output_ != Output::None; }
    bool isChannel(int channel) const { return channel >= 1 && channel <= kChannels; }
    int playEffect(void* chunk, const PlayOptions& options);
    int playMusic(SoundId id, void* music, const PlayOptions& options);
    void releaseMusicChannel();

    PlatformLog log_;
    Output output_ = Output::None;
    std::map<SoundId, Loaded> sounds_;
    SoundId nextId_ = 1;
    SoundId music_ = 0;     // the stream that holds the music, 0 when none
    int musicChannel_ = 0;  // the channel number it was given
    float volume_ = 1.0f;
};

}  // namespace engine
